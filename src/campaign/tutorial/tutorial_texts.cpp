/*
 * Maps each text of the tutorial to its English wording. Since that wording is also the
 * translation key, changing even a space or a line break here makes a new key, and the
 * translations have to change with it. The wording names cards, places on the screen and numbers
 * outright, and nothing in this function fills them in, so it has to be kept in step with the game
 * by hand.
 */
#include "campaign/tutorial/tutorial_texts.h"

namespace tarnwick {

// The views point at string literals, which live as long as the program, so callers may keep them.
std::string_view EnglishOf(TutorialText text) {
    using Text = TutorialText;
    // There is no default case, so a compiler that checks switches over enums can warn when a new
    // text has no wording.
    switch (text) {
        // The line break is part of the key as well as of the layout.
        case Text::Welcome:
            return "Welcome to Tarnwick Cards!\nCreate your hero and begin your adventure!";
        case Text::WelcomeBack:
            return "Welcome back! Do you still want to see the tutorial prompts?";
        case Text::NoThanks: return "No, thanks.";
        case Text::YesPlease: return "Yes, please!";
        // Adjacent literals are joined with nothing between them, so each piece that is followed
        // by another has to end in its own space. Where the pieces are split does not matter to
        // the key.
        case Text::LevelUpAClass:
            return "Level up a class for your hero. If it's your first time, the Warrior class is "
                   "a "
                   "good choice.";
        case Text::AnyClass:
            return "Each time you have enough XP to gain a level you may choose any class to "
                   "improve.";
        // The limit of 3 skills is plain text here and does not follow a change of the rule.
        case Text::NewCards:
            return "Each time you level up a class you gain access to new powerful cards! Hero "
                   "Skills are used in combat, up to 3 can be brought to a battle.";
        // Relies on the layout, with the skills below the text and the deck on the right. The
        // sights are located afresh when the window changes, but these words stay as they are.
        case Text::SkillsAndDeck:
            return "Your new skills are already enabled on your hero as seen below. Put the last "
                   "Minor Healing Potion into your deck on the right by double tapping or dragging "
                   "it.";
        case Text::CardInDeck:
            return "Good. Now it's been placed in your deck on the right. Time to adventure! Click "
                   "the close button at the top right and begin your first quest!";
        case Text::MainMap:
            // Names two taps in order, the icon and then the entry. FindWayToBattle in the sights
            // follows the same order, from the quest button to the last row of the log.
            return "Here is the main map, begin your first quest by tapping on the quest icon. "
                   "Then "
                   "tap on a quest entry to open up a quest item and start your first battle!";
        case Text::KeepExploring:
            return "Now you can continue to explore. You can tap to move around the map. Look out "
                   "for side quests, stores and crafting spots. Enjoy the adventure!";
        case Text::Rewards:
            return "Each encounter rewards you with experience points, gold coins and often cards "
                   "to loot! You can add the cards into your deck in the deck builder.";
        // Assumes that the hero menu's button is at the top left; moving the button means
        // rewording this.
        case Text::LevelWaiting:
            return "You have earned enough experience to gain a level! Choose your next class "
                   "carefully in the hero menu at the top left.";
        case Text::ToughFight:
            return "Tough fight! After each battle all your cards are returned to your deck (even "
                   "potions). Bring up the quest menu below to continue the adventure.";
        // Caleb is named outright, while the companion's sight is simply the first card the player
        // has in play. The two agree only while he is that card.
        case Text::BattleIsOn:
            return "The battle is on! To enlarge a card simply tap it and again to dismiss. Have "
                   "Caleb attack by dragging from him to any enemy above.";
        case Text::DrinkPotion:
            return "You are looking a bit weary, give yourself a boost of life by dragging the "
                   "Minor "
                   "Life Potion onto the battlefield.";
        // Speaks of several Bandits, so it suits an enemy with at least two guards in play.
        case Text::Guards:
            return "These Bandit summons have the Guard effect on them. They must be destroyed "
                   "before you can attack the Hero they are guarding. This does not apply to "
                   "spells "
                   "or skills you may use.";
        case Text::HealReminder:
            return "Don't forget to heal yourself if your life points get low.";
        // Begins with the same sentence as the reminder above but is a key of its own, so a change
        // to the shared sentence has to be made in both. The shorter one names no skill and so
        // also suits a hero without Recuperate.
        case Text::HealReminderWithSkill:
            return "Don't forget to heal yourself if your life points get low. You can also use "
                   "your Recuperate skill by dragging it onto your hero.";
        case Text::EndTurn:
            return "Heros and summons can attack once per turn and summons cannot attack the turn "
                   "they are cast. Now press End Turn.";
        case Text::CounterAttacks:
            return "When you're being attacked with a melee weapon you will automatically counter "
                   "attack. But be careful, the same goes for your enemy.";
        // Names the weapon in words, while its sight comes from a card field. Exchanging that card
        // calls for a new wording here.
        case Text::PlayWeapon:
            return "Now play the Quarter staff weapon by dragging it onto the battlefield. It will "
                   "appear next to your hero which means your hero has equipped that weapon.";
        // This text and the next explain the numbers by their side of the card, left for attack
        // and right for uses, so they depend on the card's layout.
        case Text::WeaponAttack:
            return "The number on the left shows the Weapon's attack strength, this shows the "
                   "damage "
                   "that your hero will deal, while this Weapon is equipped.";
        case Text::WeaponUses:
            return "The number on the right indicates the Weapon's uses remaining. Each time your "
                   "hero attacks or counter attacks, the uses reduce by one.";
        case Text::BeatTheGuards:
            return "You have covered the basics of combat, now you'll need to beat those guards!";
        case Text::HeroCanAttack:
            return "Now your hero can attack. Drag from your hero to attack an enemy.";
        case Text::WeaponBreaks:
            return "Remember your weapon will break after the number of uses indicated on the "
                   "card. "
                   "You can replace it with another at any time.";
        case Text::ZoomWeapon:
            return "Now let's take a closer look at your equipped Weapon card. Tap to expand it.";
        // Fits only a moment when the hero has healed, the weapon is used up, and one bandit is
        // left.
        case Text::FeelsBetter:
            return "That feels better! Your weapon ran out of uses and was discarded. Equip "
                   "another "
                   "one and finish that bandit off!";
        case Text::SkillUsed:
            return "You have used your Recuperate skill to heal. Active skills have a limited "
                   "number "
                   "of uses indicated on the card.";
        case Text::Armour:
            return "When a hero with armor points is damaged, the armor is reduced to 0 before any "
                   "life points are deducted.";
        // Ties the cost at the card's top left to the crystal at the bottom right of the field, so
        // it depends on the layout of both.
        case Text::WeaponCost:
            return "The number on the top left indicates the amount of Mana that is needed to "
                   "equip "
                   "this Weapon. Your current Mana pool is shown in the blue crystal on the bottom "
                   "right of the playing field. It replenishes every turn and one Mana is added to "
                   "the pool.";
        case Text::DownNotOut:
            return "You are down but not out. Try tweaking your deck and go again. Hint: adding "
                   "cards aren't necessarily better and taking cards out could be helpful.";
    }
    // Reached only by a value that is none of the enumerators, such as a bad cast.
    return "";
}

}  // namespace tarnwick
