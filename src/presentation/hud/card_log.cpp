/*
 * Keeps a column of half-size card views inside a scroll view, adding each new one at the top.
 * `LogCard` clones and places a view, pushes the older ones down and lengthens the column; each
 * frame, views outside the window are switched off. `_entries` and the column's children describe
 * the same views, so they must be filled and emptied together.
 */
#include "presentation/hud/card_log.h"

#include "engine/battle/player.h"
#include "platform/screens/screen_fields.h"
#include "platform/screens/template.h"
#include "platform/widgets/scroll_view.h"
#include "presentation/battle/visual_card_system.h"
#include "presentation/cards/card_canvas.h"

namespace tarnwick {
namespace {

constexpr float kEntryScale = 0.5F;
constexpr float kEntryHeight = 60;

}  // namespace

void CardLog::Describe(Fields& fields) {
    fields.Required("scrollView", _scrollView);
}

void CardLog::LogCard(Card& card) {
    GameObject& column = _scrollView->Content();
    auto& view = CS().cardCanvasPrefab->Clone<CardCanvas>(column);
    view.RenderMenuCard(card);
    const bool isPlayers = card.controllingPlayer->IsPlayer1();
    (isPlayers ? view.sourceHighlightEffect : view.targetHighlightEffect)->SetActive(true);

    // The older views make room before the new one joins the list, or it would be moved too. After
    // two cards the newer sits at -30, the older at -90, and the column is 120 high.
    for (const Handle<CardCanvas>& older : _entries) older->Object().position.y -= kEntryHeight;
    _entries.emplace(_entries.begin(), &view);
    view.Object().SetScale(kEntryScale);
    view.Object().SetAnchor({0.5F, 1});
    view.Object().position = {0, -kEntryHeight / 2};
    column.size.y += kEntryHeight;
    _scrollView->ScrollToStart();
}

bool CardLog::IsCardInLog(const Card& card) const {
    // The same card object is compared, so another copy of an equal card does not count.
    return std::ranges::any_of(_entries,
                               [&](const auto& view) { return view->cardRepresented == &card; });
}

bool CardLog::HasView(const CardCanvas* view) const {
    return Contains(_entries, view);
}

void CardLog::Clear() {
    _entries.clear();
    _scrollView->Content().DestroyChildren();
    _scrollView->Content().size.y = 0;
}

// So a frame late in a long battle costs no more than an early one.
void CardLog::HideWhatIsScrolledAway() const {
    const GameObject& column = _scrollView->Content();
    const float windowHeight = column.Parent()->LocalRect().Size().y;
    for (const Handle<CardCanvas>& view : _entries) {
        // Depth runs downwards from the window's top to the view's centre. In a window 400 high,
        // views from -60 to 460 stay active; the margin of a whole entry exceeds half a view's
        // height, so one that is partly visible is not cut off.
        const float depth = -(column.position.y + view->Object().position.y);
        view->Object().SetActive(depth > -kEntryHeight && depth < windowHeight + kEntryHeight);
    }
}

}  // namespace tarnwick
