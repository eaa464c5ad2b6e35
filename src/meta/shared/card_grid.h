#pragma once

#include <vector>

#include "engine/core/forward.h"
#include "platform/scene/component.h"

namespace tarnwick {

class GridLayout;
class Template;

/// Cards with their numbers of copies, page by page: two rows of as many columns as fit. Its
/// template is `CardGrid`.
class CardGrid : public Component {
public:
    /// The cards of all pages, each once.
    std::vector<Card*> displayCards;
    int pageNumber = 0;
    /// The cards on a page.
    int maxCards = 8;

    void Describe(Fields& fields) override;
    void Offer(Operations& operations) override;

    /// Shows a list of one entry for each copy, by cost and name. The page stays while it exists.
    void ShowCards(const std::vector<Card*>& cards);
    // Both go round at the ends.
    void NextPage();
    void PrevPage();

    /// The parent of the slots.
    GameObject& Slots() const;

private:
    void OnUpdate(float seconds) override;
    int ColumnsThatFit() const;
    int LastPage() const;
    void DrawPage();

    Handle<GridLayout> _layout;
    const Template* _slotPrefab = nullptr;
    std::vector<Handle<GameObject>> _pageButtons;

    std::vector<Card*> _copies;
};

}  // namespace tarnwick
