/*
 * Takes each clip's length in seconds from sounds.yaml, while ReadList fills in its name and file.
 */
#include "platform/audio/audio_clip.h"

#include "platform/content/fields.h"

namespace tarnwick {

SoundLibrary::SoundLibrary(const std::filesystem::path& assetFolder) {
    Catalog noTemplates;
    ReadList(assetFolder, "sounds.yaml", [&](const Node& entry, AudioClip& clip) {
        Fields fields(entry, noTemplates);
        fields.Required("seconds", clip.seconds);
    });
}

}  // namespace tarnwick
