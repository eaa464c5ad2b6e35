// How a `CardOnBoardCanvas` moves, and how it answers what happens to its card.

#include "engine/battle/player.h"
#include "platform/graphics/particles.h"
#include "platform/text/label.h"
#include "platform/time/tweens.h"
#include "presentation/audio/audio_control.h"
#include "presentation/battle/visual_card_system.h"
#include "presentation/cards/card_on_board_canvas.h"

namespace tarnwick {
namespace {

constexpr float kMoveSeconds = 0.4F;
constexpr float kAimingSwell = 1.1F;
constexpr float kLungeSeconds = 0.3F;
/// A lunge stops this far short of its target's middle.
constexpr float kReach = 30;
constexpr float kShotSeconds = 0.25F;
// Equal to kLungeSeconds, so damage from a counter-attack shows when a lunge begun at the same
// moment lands.
constexpr float kCounterAttackDelay = 0.3F;
constexpr float kEffectBurstDelay = 0.7F;

}  // namespace

// Represent calls this once per view, with its first battle card. The handlers themselves must
// sort out which events concern their card.
void CardOnBoardCanvas::ListenToBattle() {
    Listen<&CardOnBoardCanvas::OnCardStatusChanged>();
    Listen<&CardOnBoardCanvas::OnCharacterDamaged>();
    Listen<&CardOnBoardCanvas::OnCharacterHealed>();
    Listen<&CardOnBoardCanvas::OnCharacterAttack>();
    Listen<&CardOnBoardCanvas::OnArmorAdded>();
    Listen<&CardOnBoardCanvas::OnArmorRemoved>();
    Listen<&CardOnBoardCanvas::OnHighlightsUpdated>();
    Listen<&CardOnBoardCanvas::OnPlayerTurnReady>();
    Listen<&CardOnBoardCanvas::OnTurnEnded>();
    Listen<&CardOnBoardCanvas::OnAbilityAppliedCardEffect>();
    Listen<&CardOnBoardCanvas::OnBeginSource>();
    Listen<&CardOnBoardCanvas::OnEndSource>();
}

// A hero gets its anchor's position with rotation 0 and scale 1. Another card is looked up among
// its owner's cards in play, so one that has left the row gives nothing and its piece is not
// moved.
std::optional<Pose> CardOnBoardCanvas::GetBoardPose() const {
    if (displayOnly || !cardRepresented) return std::nullopt;
    const Card* card = &*cardRepresented;
    const Player& owner = *card->controllingPlayer;
    if (Is<Hero>(card)) return Pose{CS().AnchorOf("PlayerHeroPos{}", owner).WorldPosition()};

    const int index = IndexOf(owner.cardsInPlay, card);
    if (index < 0) return std::nullopt;
    const Placement row = CS().AnchorOf("PlayerBoardPos{}", owner).WorldPlacement();
    Pose pose = PoseInRow(index, Count(owner.cardsInPlay), row.rect.Size().x, owner.IsPlayer1());
    // PoseInRow counts from the row's anchor; adding the origin turns that into a world position.
    pose.position += row.matrix.origin;
    return pose;
}

void CardOnBoardCanvas::AnimateToBoardPosition(bool immediately) {
    const std::optional<Pose> pose = GetBoardPose();
    if (!pose || isPlayingAttackingAnimation) return;
    if (!immediately) return AnimateTo(*pose, Ease::OutSine);
    _destination = pose;
    Object().SetWorldPosition(pose->position);
    Object().SetScale(pose->scale);
}

void CardOnBoardCanvas::AnimateTo(const Pose& pose, Ease ease) {
    // Status and turn changes send a piece to the same place repeatedly. Returning here lets a
    // running move finish instead of starting its 0.4 s anew.
    if (_destination == pose) return;
    _destination = pose;
    CancelTweens(Object());
    TweenMove(Object(), pose.position, kMoveSeconds, {.ease = ease});
    TweenRotate(Object(), pose.rotation, kMoveSeconds, {.ease = ease});
    TweenScale(Object(), pose.scale, kMoveSeconds);
}

void CardOnBoardCanvas::OnCardStatusChanged(const CardStatusChangedEvent& change) {
    if (!Follows(change.card)) return;
    Render();
    AnimateToBoardPosition(false);
}

void CardOnBoardCanvas::OnArmorAdded(const HeroArmorAddedEvent& armour) {
    if (Follows(armour.targetCard)) Render();
}

void CardOnBoardCanvas::OnArmorRemoved(const HeroArmorRemovedEvent& armour) {
    if (Follows(armour.targetCard)) Render();
}

// Attack and cost also change with what else is in play, and no event tells the card of that.
void CardOnBoardCanvas::OnHighlightsUpdated(const UpdateHighlightingEvent& highlighting) {
    if (!cardRepresented) return;
    ShowHighlights(highlighting);
    Render();
}

void CardOnBoardCanvas::OnPlayerTurnReady(const PlayerTurnReadyEvent& turn) {
    AnimateToBoardPosition(false);
    if (!displayOnly && cardRepresented && cardRepresented->controllingPlayer == turn.player) {
        Render();
    }
}

void CardOnBoardCanvas::OnTurnEnded(const TurnEndedEvent& /*turn*/) {
    AnimateToBoardPosition(false);
}

void CardOnBoardCanvas::OnBeginSource(const BeginSourceCardEvent& aim) {
    if (Follows(aim.card)) Swell(kAimingSwell);
}

void CardOnBoardCanvas::OnEndSource(const EndSourceCardEvent& aim) {
    if (Follows(aim.card)) Swell(1);
}

// The factor applies to the layout's scale, not to the present one, so calls do not pile up: a
// creature at 0.8 aims at 0.88, and a factor of 1 brings it back to 0.8.
void CardOnBoardCanvas::Swell(float factor) {
    if (const std::optional<Pose> pose = GetBoardPose()) Object().SetScale(pose->scale * factor);
}

void CardOnBoardCanvas::OnCharacterDamaged(const CharacterDamagedEvent& hit) {
    if (!Follows(hit.defenderCard) || !Object().IsActive()) return;
    if (!hit.isCounterAttack) return ReactToDamage(hit.amount, hit.damageType);
    // The lambda copies the amount and type because it runs after this handler has returned, when
    // the event may be gone.
    After(kCounterAttackDelay,
          [this, amount = hit.amount, type = hit.damageType] { ReactToDamage(amount, type); });
}

void CardOnBoardCanvas::ReactToDamage(int amount, DamageType damageType) {
    const Vec2 here = Object().WorldPosition();
    CS().PlayEffect(*_damagePrefab, here);
    CS().PlayEffect(CS().GetFXForDamageType(damageType), here);

    // The panel wobbles, and not the piece, whose own tweens every new move cancels.
    GameObject& panel = Panel();
    CancelTweens(panel);
    // A hit during an earlier wobble would otherwise start from whatever angle that one had
    // reached.
    panel.rotation = 0;
    TweenRotate(panel, 5, 0.1F, {.loops = 3, .pingPong = true});
    Render();

    const float sideways = GetScene().random.Range(-10.0F, 10.0F);
    GameObject& number = RaiseNumber(*_damageIndicatorPrefab, amount, sideways);
    // The number is unseen for 0.3 s, full at 0.6 s, and fades from 1 s to 1.5 s, before its 1.7 s
    // climb ends.
    number.opacity = 0;
    TweenFade(number, 1, 0.3F, {.delay = 0.3F});
    TweenFade(number, 0, 0.5F, {.delay = 1});
    AudioCon().PlaySoundForDamageType(static_cast<int>(damageType));
}

void CardOnBoardCanvas::OnCharacterHealed(const CharacterHealedEvent& heal) {
    if (!Follows(heal.targetCard) || !Object().IsActive()) return;
    Render();
    TweenFade(RaiseNumber(*_healingIndicatorPrefab, heal.amount, 0), 0, 0.3F, {.delay = 0.9F});
}

GameObject& CardOnBoardCanvas::RaiseNumber(const Template& indicator, int amount,
                                           float sideways) const {
    GameObject& number = CS().PlayEffect(indicator, Object().WorldPosition() + Vec2{sideways, 0});
    number.Get<Label>("Text").SetNumber(amount);
    TweenMoveLocal(number, number.position + Vec2{0, 20}, 1.7F, {.ease = Ease::OutSine});
    return number;
}

void CardOnBoardCanvas::OnCharacterAttack(const CharacterAttacksEvent& attack) {
    if (!Follows(attack.sourceCard)) return;
    const CardOnBoardCanvas* target = CS().GetCardOnBoardCanvasForCard(attack.targetCard);
    if (!target) return;
    const Vec2 aim = target->Object().WorldPosition();
    attack.sourceCard->FightsAtRange() ? Shoot(aim) : Lunge(aim);
}

void CardOnBoardCanvas::Shoot(Vec2 target) {
    GameObject& spinning = *Panel().Parent();
    // The width follows the cosine of the angle: 1 at first, 0 at 90 degrees, -1 at 180 and 1
    // again at 360, so the piece seems to turn about its upright axis. The panel's parent does
    // this because ReactToDamage cancels the panel's own tweens, which would leave the width stuck
    // midway.
    TweenValue(spinning, 0, 360, 0.7F,
               [&spinning](float degrees) { spinning.scale.x = Vec2::FromAngle(degrees).x; },
               {.ease = Ease::InOutSine});

    const Vec2 here = Object().WorldPosition();
    GameObject& projectile = CS().PlayEffect(*_rangedAttackPrefab, here);
    // A target straight above lies at 90 degrees and gives rotation 0, so the projectile's picture
    // has to point up.
    projectile.rotation = (target - here).Angle() - 90;
    // The head goes at once, but the object lasts another 0.25 s so that the trail's remaining
    // particles can run out.
    const auto land = [&projectile] {
        projectile.At("Head").SetActive(false);
        projectile.Get<Particles>("Trails").Stop();
        projectile.DestroyAfter(kShotSeconds);
    };
    TweenMove(projectile, target, kShotSeconds, {.then = land});
    AudioCon().PlayAttackRanged();
}

// Swell(1) undoes the aiming size and any scaling that the cancelled tweens left half done. The
// flag then keeps AnimateToBoardPosition from calling the piece home. Clearing _destination makes
// the closing AnimateTo count as a new move; otherwise it could match the old place and be
// skipped.
void CardOnBoardCanvas::Lunge(Vec2 target) {
    GameObject& piece = Object();
    CancelTweens(piece);
    piece.BringToFront();
    Swell(1);
    isPlayingAttackingAnimation = true;
    _destination.reset();

    const Vec2 direction = (target - piece.WorldPosition()).Normalized();
    const auto strike = [this, target, direction] {
        CS().PlayEffect(*_meleeAttackPrefab, target).rotation = direction.Angle() - 90;
        ReturnFromLunge();
    };
    // With the piece at (0, 0) and the target at (0, 100), the lunge ends at (0, 70).
    TweenMove(piece, target - direction * kReach, kLungeSeconds,
              {.ease = Ease::InExpo, .then = strike});
}

void CardOnBoardCanvas::ReturnFromLunge() {
    const auto settle = [this] {
        // Must come first, since AnimateToBoardPosition does nothing while the flag is up.
        isPlayingAttackingAnimation = false;
        AnimateToBoardPosition(false);
    };
    // Asked for anew because the row may have changed during the lunge. A card without a place
    // settles at once, so the flag is still cleared.
    const std::optional<Pose> home = GetBoardPose();
    if (!home) return settle();
    TweenMove(Object(), home->position, kLungeSeconds, {.ease = Ease::OutExpo, .then = settle});
}

void CardOnBoardCanvas::OnAbilityAppliedCardEffect(const AbilityAppliedCardEffectEvent& applied) {
    if (!Follows(applied.card)) return;
    After(kEffectBurstDelay, [this, harmful = applied.cardEffect->aiHintOffensive] {
        // Checked after the wait, as the piece may have been hidden in those 0.7 s.
        if (Object().IsActive())
            CS().PlayEffect(CS().GetEffectBurst(harmful), Object().WorldPosition());
    });
}

}  // namespace tarnwick
