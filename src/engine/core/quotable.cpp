/*
 * Fills the quotations in a text from the entity's authored fields, following references from one
 * template into the next. Filling in and checking share one scanner and one field lookup, so they
 * agree on which quotations name a field.
 */
#include "engine/core/quotable.h"

#include <stdexcept>

#include "engine/core/screen_services.h"
#include "platform/base/rounding.h"
#include "platform/content/fields.h"

namespace tarnwick {
namespace {

constexpr auto kNowhere = std::string_view::npos;

template <class Replace>
std::string ReplaceQuotations(std::string_view text, Replace replace) {
    std::string filled;
    for (auto open = text.find('{'); open != kNowhere; open = text.find('{')) {
        const auto close = text.find('}', open);
        // An opening brace that is never closed ends the scan, and the rest of the text stays as
        // written.
        if (close == kNowhere) break;
        filled.append(text.substr(0, open))
            .append(replace(text.substr(open + 1, close - open - 1)));
        // Only what follows the closing brace is scanned again, so braces inside a replacement are
        // not expanded.
        text.remove_prefix(close + 1);
    }
    return filled.append(text);
}

std::string_view PathOf(std::string_view quotation) {
    if (quotation.starts_with('-')) quotation.remove_prefix(1);
    if (quotation.ends_with('%')) quotation.remove_suffix(1);
    return quotation;
}

}  // namespace

Quotable& Quotable::MakeCopy(const RulesEntity& maker) const {
    Quotable& copy = _copy(*this);
    copy.ShareServicesOf(maker);
    return copy;
}

std::string Quotable::FillIn(std::string_view text) const {
    return ReplaceQuotations(text, [this](std::string_view quotation) { return Quote(quotation); });
}

bool Quotable::CanFillIn(std::string_view text) const {
    bool allFound = true;
    ReplaceQuotations(text, [&](std::string_view quotation) {
        // After the first miss no more fields are looked up, though the scan runs on to the end.
        allFound = allFound && FindField(PathOf(quotation));
        return quotation;
    });
    return allFound;
}

// The longest start of the path that is a field here; the rest is asked of what it refers to.
const FieldValue* Quotable::FindField(std::string_view path) const {
    // For `cardEffect.modifiedDamage` the whole path is tried first, then `cardEffect`, whose
    // template is asked for `modifiedDamage`. The longest match decides: if it refers to no
    // `Quotable`, shorter starts are not tried.
    for (auto end = path.size(); end != kNowhere && end > 0; end = path.rfind('.', end - 1)) {
        const auto field = _authored->find(path.substr(0, end));
        if (field == _authored->end()) continue;
        if (end == path.size()) return &field->second;
        const auto* other = dynamic_cast<const Quotable*>(field->second.reference);
        return other ? other->FindField(path.substr(end + 1)) : nullptr;
    }
    return nullptr;
}

std::string Quotable::Quote(std::string_view quotation) const {
    const FieldValue* field = FindField(PathOf(quotation));
    if (!field) throw std::invalid_argument("{" + std::string(quotation) + "} names no field");
    // A reference reads as its name, whatever sign or percent mark the quotation has.
    if (const auto* other = dynamic_cast<const Quotable*>(field->reference)) {
        return other->QuotedName();
    }
    // Tested before the percent mark, so a quotation with both only has its sign turned.
    // `std::stoi` throws when the field does not begin with a number.
    if (quotation.starts_with('-')) return std::to_string(-std::stoi(field->text));
    if (quotation.ends_with('%')) {
        // A field of 0.25 is scaled to 25 and reads "25%".
        return std::to_string(RoundToInt(std::stof(field->text) * 100)) + "%";
    }
    return Menus().GetLocalizedString(field->text);
}

}  // namespace tarnwick
