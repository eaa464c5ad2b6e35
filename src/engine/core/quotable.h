#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/rules_entity.h"

namespace tarnwick {

struct FieldValue;
struct FieldValues;

/// A card or an ability: made from a registered class, copied for each battle, and with a text
/// that quotes its own fields, so that balancing cannot make the text lie in any language.
///
///     {damageAmount}               a field of the card, or of the first ability that has it
///     {2.damageAmount}             a field of the second ability
///     {cardEffect.modifiedDamage}  a field of the template that a field refers to
///     {cardEffects.2.duration}     the same, for the second entry of a list
///     {creatureToSummon}           the name of that template
///     {-costModification}          the number with its sign turned
///     {chance%}                    a fraction as a percentage
class Quotable : public RulesEntity {
public:
    /// The name under which content knows this entity's most derived class.
    std::string_view ClassName() const { return _className; }

    /// `text` with its quotations filled in. Throws when one of them names no field.
    std::string FillIn(std::string_view text) const;
    /// Whether every quotation in `text` names a field.
    bool CanFillIn(std::string_view text) const;
    /// The value of each field as it was loaded.
    const FieldValues& AuthoredValues() const { return *_authored; }

protected:
    /// A new entity of the same class with the same field values.
    Quotable& MakeCopy(const RulesEntity& maker) const;

private:
    template <class Base>
    friend class ClassList;
    friend class RulesLoader;

    /// What a quotation of this whole template reads as.
    virtual std::string QuotedName() const = 0;
    const FieldValue* FindField(std::string_view path) const;
    std::string Quote(std::string_view quotation) const;

    std::string_view _className;
    Quotable& (*_copy)(const Quotable&) = nullptr;
    std::shared_ptr<const FieldValues> _authored;
};

}  // namespace tarnwick
