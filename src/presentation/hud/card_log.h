#pragma once

#include <vector>

#include "engine/core/base_game_system.h"

namespace tarnwick {

class CardCanvas;
class ScrollView;

/// The scrolling column of the cards that were played, destroyed or discarded, newest first.
class CardLog : public BaseGameSystem {
public:
    void LogCard(Card& card);
    bool IsCardInLog(const Card& card) const;
    bool HasView(const CardCanvas* view) const;
    void Clear();

    void Describe(Fields& fields) override;

private:
    void OnUpdate(float /*seconds*/) override { HideWhatIsScrolledAway(); }
    void HideWhatIsScrolledAway() const;

    Handle<ScrollView> _scrollView;
    /// Newest first.
    std::vector<Handle<CardCanvas>> _entries;
};

}  // namespace tarnwick
