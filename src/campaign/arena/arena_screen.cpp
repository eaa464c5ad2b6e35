// What the Arena's menu shows, and how its cards answer a tap.

#include <fmt/core.h>

#include "campaign/arena/arena_menu.h"
#include "meta/hub/menu_system.h"
#include "meta/shared/deck_views.h"
#include "platform/graphics/animation.h"
#include "platform/graphics/image.h"
#include "platform/text/label.h"
#include "presentation/cards/expanded_card_canvas.h"

namespace tarnwick {
namespace {

// The most the panel may grow; no limit is set on how far it may shrink.
constexpr float kMostOfferScale = 1.3F;

}  // namespace

void ArenaMenu::OnStart() {
    Listen<&ArenaMenu::OnSlotClicked>();
    Listen<&ArenaMenu::OnCardClicked>();
}

// The offers are laid out for the narrowest window, and grow with a wider one.
void ArenaMenu::OnUpdate(float /*seconds*/) {
    // The scale is the parent's width over the panel's own, capped at the constant above. With a
    // panel 800 wide, a parent of 1000 gives 1.25, while one of 1200 would give 1.5 and is held at
    // 1.3.
    const float room = _selectionPanel->Parent()->LocalRect().Size().x;
    _selectionPanel->SetScale(std::min(room / _selectionPanel->size.x, kMostOfferScale));
    // The progress text is put together from several translated pieces, so it has to be written
    // anew when the language changes.
    if (_language.HasChanged(GetScene().Service<Localisation>())) WriteProgress();
}

// Redraws the whole menu from `run`, showing either the draft or the progress, and saves last,
// once any new offers have been drawn.
void ArenaMenu::DrawCardsToChoose() {
    HideExpandedCard();
    DrawDeckList();
    DrawSkillList();
    const bool drafting = run.IsDrafting();
    _selectionPromptText->Object().Parent()->SetActive(drafting);
    _confirmSelectionButton->SetActive(drafting);
    _selectionPanel->SetActive(drafting);
    _progressPanel->SetActive(!drafting);
    // A finished run can neither draft nor fight, so both buttons are gone and only the progress
    // panel is left.
    _startMatchButton->SetActive(!drafting && !run.IsOver());
    if (drafting) {
        // Must come before DrawOffers, which takes the first offer without asking whether there is
        // one.
        run.EnsureOffers(_pool, GetScene().random);
        DrawOffers();
    } else {
        DrawProgress();
    }
    SaveArenaProgress();
}

void ArenaMenu::DrawDeckList() {
    _deckList->ShowDeck(run.cardsInDeck);
    _deckCardsText->SetText(fmt::format("{} / {}", Count(run.cardsInDeck), ArenaRun::kDeckSize));
}

void ArenaMenu::DrawSkillList() {
    _skillList->ShowSkills(run.skillsEquipped);
}

void ArenaMenu::DrawOffers() {
    _selectionPromptText->SetKey(run.IsSkillPick() ? "Choose a skill" : "Choose a card");
    for (int place = 0; place < Count(_offerViews); ++place) {
        CardCanvas& view = *_offerViews[place];
        // A view without an offer stays hidden: with three views and two offers, place 2 is
        // switched off and skipped.
        view.Object().SetActive(false);
        if (place >= Count(run.cardChoices)) continue;
        view.RenderMenuCard(*run.cardChoices[place]);
        view.Object().Get<Animation>().Play();
    }
    // The first offer is selected from the start, so that a selection exists before any tap.
    MakeCardSelection(run.cardChoices.at(0));
}

void ArenaMenu::DrawProgress() {
    WriteProgress();
    _portraitImage->SetPicture(Portrait());
    for (int loss = 0; loss < Count(_lossMarks); ++loss) {
        // With two losses, marks 0 and 1 are lit and the rest are dark.
        _lossMarks[loss]->SetActive(loss < run.losses);
    }
    if (run.IsOver()) {
        Notify(
            "You have suffered your third loss in the Champion's Arena. Restart to begin a new "
            "deck!");
    }
}

// The marks between the pieces are looked up too, as Chinese writes its own.
void ArenaMenu::WriteProgress() {
    const MenuSystem& hub = MS();
    // Notes the language being written in, against which OnUpdate looks for a change.
    _language.Note(GetScene().Service<Localisation>());
    const std::string colon = hub.GetLocalizedString(": ");
    _progressText->SetText(
        fmt::format("{}\n\n{}{}{}\n\n{}{}{}", hub.GetLocalizedString("Battle Progress"),
                    hub.GetLocalizedString("Wins"), colon, run.wins,
                    hub.GetLocalizedString("Loses", "Losses"), colon, run.losses));
}

// Views are matched by the card they show, so the same card in two places would be highlighted in
// both.
void ArenaMenu::MakeCardSelection(Card* card) {
    selectedCard = card;
    for (const Handle<CardCanvas>& view : _offerViews) {
        view->sourceHighlightEffect->SetActive(view->cardRepresented == card);
    }
}

void ArenaMenu::ShowExpandedCard(Card& card) {
    _expandedCard->RenderMenuCard(card);
    _expandedCard->ZoomIn();
}

void ArenaMenu::HideExpandedCard() {
    _expandedCard->Hide();
}

// A tap on a slot only zooms its card and leaves the selection alone.
void ArenaMenu::OnSlotClicked(const PlayerClickedCardSlotEvent& tap) {
    if (Object().IsShown()) ShowExpandedCard(*tap.card);
}

void ArenaMenu::OnCardClicked(const PlayerClickedOnCardEvent& tap) {
    if (!Object().IsShown()) return;
    // Tested before anything else, or a tap on the zoomed card would select and zoom it again
    // instead of closing it.
    if (_expandedCard == tap.cardCanvas) return HideExpandedCard();
    // A tap may come without a canvas; then the card is zoomed but not selected.
    if (tap.cardCanvas) MakeCardSelection(tap.card);
    ShowExpandedCard(*tap.card);
}

}  // namespace tarnwick
