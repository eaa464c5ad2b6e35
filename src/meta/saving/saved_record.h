#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "meta/saving/damaged_record.h"
#include "meta/saving/record_fields.h"
#include "meta/saving/string_util.h"

namespace tarnwick {

/// The base of a record whose text is plain JSON, as those inside a save slot are. `Self` is the
/// record, which has a `Describe(RecordFields&)`.
template <class Self>
struct PlainRecord {
    std::string SaveToString() const {
        return WriteMember(static_cast<const Self&>(*this)).ToText();
    }

    /// The empty text gives no record, and one that cannot be read throws a `DamagedRecord`.
    static std::optional<Self> CreateFromJSONString(std::string_view text) {
        if (text.empty()) return std::nullopt;
        return FromJson(text);
    }

protected:
    static Self FromJson(std::string_view text) {
        const std::optional<Json> json = Json::Parse(text);
        if (!json) throw DamagedRecord("it is not JSON");
        Self record;
        ReadMember(*json, "it", record);
        return record;
    }
};

/// The base of a record whose JSON passes through the save cipher.
template <class Self>
struct EncipheredRecord : PlainRecord<Self> {
    std::string SaveToString() const {
        return StringUtil::Crypt(PlainRecord<Self>::SaveToString());
    }

    static std::optional<Self> CreateFromJSONString(std::string_view text) {
        if (text.empty()) return std::nullopt;
        return PlainRecord<Self>::FromJson(StringUtil::Decrypt(text));
    }
};

}  // namespace tarnwick
