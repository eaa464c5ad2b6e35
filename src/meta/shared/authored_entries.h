#pragma once

#include <string_view>
#include <vector>

#include "platform/content/content_files.h"
#include "platform/content/fields.h"
#include "platform/scene/scene.h"

namespace tarnwick {

/// Makes a `T` of each entry, and enters it in the catalogue under the text of its `idField`. Its
/// fields are read when the catalogue finishes loading.
template <Authored T>
void AddAuthoredEntries(Scene& scene, Catalog& catalog, const std::vector<const Node*>& entries,
                        std::string_view idField) {
    for (const Node* entry : entries) {
        T& authored = scene.Create<T>();
        catalog.Add(entry->At(idField), authored);
        catalog.ReadLater([entry, idField, &catalog, &authored] {
            Fields fields(*entry, catalog);
            fields.Raw(idField);
            authored.Describe(fields);
            fields.RejectUnknown();
        });
    }
}

}  // namespace tarnwick
