// Contact sheets: every card, and every effect in mid-play.

#include <fmt/core.h>

#include "engine/cards/creature.h"
#include "platform/graphics/image.h"
#include "platform/screens/template.h"
#include "platform/text/label.h"
#include "presentation/cards/card_canvas.h"
#include "presentation/cards/card_on_board_canvas.h"
#include "rig/tour/tour.h"

namespace tarnwick {
namespace {

/// A world that covers the screen, with a grid of cells on a backdrop.
class Sheet {
public:
    Sheet(Tour& tour, float height, Vec2 cell, std::string_view backdrop)
        : _tour(tour), _world(tour.GetScene().Root().AddChild("Sheet")), _cell(cell) {
        // The height must be set before the rectangle is read, because the room for the grid
        // follows from it. The high order keeps the sheet in front of the scene's own worlds.
        _world.worldHeight = height;
        _world.order = 10'000;
        const Vec2 room = _world.LocalRect().Size();
        // Part cells are dropped. On a 1280 by 720 screen a height of 256 gives a width of about
        // 455, so cells of 90 by 126 make 5 columns and 2 rows. At least one cell must fit, since
        // Photograph advances by the product of the two.
        _columns = static_cast<int>(room.x / cell.x);
        _rows = static_cast<int>(room.y / cell.y);

        // The backdrop is a sibling of the page, so it survives when the page is emptied.
        GameObject& back = _world.AddChild("Backdrop");
        back.size = room;
        back.AddComponent<Image>().SetPicture(backdrop);
        back.Get<Image>().fit = ImageFit::Cover;
        _page = &_world.AddChild("Page");
    }

    /// Has `fill` fill a cell for each of `count` things, and photographs each page after a while.
    void Photograph(const std::string& name, int count, float seconds,
                    const std::function<void(int, GameObject&)>& fill) {
        // With 10 cells to a page, 23 things fill pages of 10, 10 and 3, saved with the endings
        // 01, 02 and 03.
        const int perPage = _columns * _rows;
        for (int first = 0; first < count; first += perPage) {
            // Cells live for one page only, so `fill` must not keep references to them.
            _page->DestroyChildren();
            for (int i = first; i < std::min(first + perPage, count); ++i)
                fill(i, AddCell(i - first));
            // Gives the new cells a frame even when `seconds` is 0, as it is for the cards.
            _tour.Step();
            _tour.Wait(seconds);
            _tour.TakePicture(fmt::format("{}-{:02}", name, first / perPage + 1));
        }
    }

    GameObject& Clone(std::string_view name, GameObject& cell) const {
        return Required(_tour.Service<Catalog>().Find<Template>(name)).Clone(cell);
    }

private:
    GameObject& AddCell(int index) {
        // The quotient is the row and the remainder is the column, so cells fill row by row.
        const auto [row, column] = std::div(index, _columns);
        GameObject& cell = _page->AddChild("Cell");
        // Centres the grid on the page, with the first row at the highest y. With 5 columns and 2
        // rows of 90 by 126, index 0 lands at (-180, 63), and index 7, in row 1 and column 2, at
        // (0, -63).
        cell.position = _cell *
                        Vec2{static_cast<float>(2 * column + 1 - _columns),
                             static_cast<float>(_rows - 1 - 2 * row)} /
                        2;
        return cell;
    }

    Tour& _tour;
    GameObject& _world;
    GameObject* _page;
    Vec2 _cell;
    int _columns;
    int _rows;
};

void AddCaption(GameObject& cell, const std::string& text) {
    GameObject& caption = cell.AddChild("Caption");
    // The cells of the effect sheets are 130 high, so this lies 13 above their lower edge.
    caption.position = {0, -52};
    auto& label = caption.AddComponent<Label>();
    label.style = {.font = Font::TextBold, .size = 10, .outline = 0.1F};
    label.SetText(text);
}

}  // namespace

void VisitCards(Tour& tour) {
    tour.StartUp();
    // Cards that improve another card are left out.
    const std::vector<Card*> cards = Filtered(tour.Service<Catalog>().All<Card>(),
                                              [](const Card* card) { return !card->improves; });
    Sheet sheet(tour, 256, {90, 126}, "ui/backdrop");
    sheet.Photograph("cards", Count(cards), 0, [&](int index, GameObject& cell) {
        sheet.Clone("CardCanvas", cell).Get<CardCanvas>().RenderMenuCard(*cards[index]);
    });
}

void VisitEffects(Tour& tour) {
    const std::vector<std::string> onPieces = {
        "PiercingEffect", "SlashingEffect", "CrushingEffect", "AcidEffect",   "PoisonEffect",
        "FireEffect",     "ColdEffect",     "NecroticEffect", "DivineEffect", "ArcaneEffect",
        "ElectricEffect", "SonicEffect",    "PsychicEffect",  "BuffEffect",   "DebuffEffect",
        "MeleeEffect",    "Projectile",     "DeathEffect",    "TapEffect"};
    const std::vector<std::string> large = {
        "SpellCast", "SummonCast", "WeaponCast",     "EquipmentCast", "ArtifactCast",
        "SigilCast", "FireCast",   "FrostCast",      "HolyCast",      "ShadowCast",
        "StormCast", "NatureCast", "HeroDeathEffect"};

    tour.StartUp();
    Card& creature = *tour.Service<Catalog>().All<Creature>().front();
    // At 1280 by 720 this gives 7 columns and 3 rows, enough for either list on one page.
    Sheet sheet(tour, 400, {100, 130}, "boards/0");
    // The short wait catches the effects before they have played out.
    sheet.Photograph("effects", Count(onPieces), 0.22F, [&](int index, GameObject& cell) {
        GameObject& piece = sheet.Clone("CardOnBoardCanvas", cell);
        piece.SetScale(0.8F);
        piece.Get<CardOnBoardCanvas>().RenderMenuCard(creature);
        // Cloned into the cell and not into the piece, so the piece's scale of 0.8 does not shrink
        // the effect.
        sheet.Clone(onPieces[index], cell);
        AddCaption(cell, onPieces[index]);
    });
    sheet.Photograph("cast-effects", Count(large), 0.3F, [&](int index, GameObject& cell) {
        sheet.Clone(large[index], cell).SetScale(0.4F);
        AddCaption(cell, large[index]);
    });
}

}  // namespace tarnwick
