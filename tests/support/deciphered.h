#pragma once

#include <fmt/core.h>

#include <string>

#include "support/shell.h"
#include "support/temporary_folder.h"

namespace tarnwick {

/// A stored record's text, deciphered by other means than the game's.
inline std::string DecipheredByOpenSsl(const std::string& stored) {
    const TemporaryFolder folder;
    folder.Write("record", stored + "\n");
    return OutputOf(fmt::format(
        "openssl enc -d -des-cbc -provider legacy -provider default -a -A -K {0} -iv {0} "
        "-in '{1}/record' | iconv -f UTF-16LE -t UTF-8",
        TARNWICK_SAVE_KEY, folder.Path().string()));
}

}  // namespace tarnwick
