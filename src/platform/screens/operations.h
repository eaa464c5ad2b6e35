#pragma once

#include <functional>
#include <string_view>

#include "platform/scene/component.h"

namespace tarnwick {

/// What a control does. A screen binds it by name; code may simply assign a function.
using Operation = std::function<void()>;

/// Looks for one operation among those that a component offers:
///
///     void Offer(Operations& operations) override {
///         operations("QuitGame", &MainMenu::QuitGame);
///         operations("LoadGame", &MainMenu::LoadGame);    // takes an int
///         operations("NextPage", [this] { TurnPage(1); });
///     }
class Operations {
public:
    Operations(Component& component, std::string_view wanted)
        : _component(component), _wanted(wanted) {}

    template <class Call>
    void operator()(std::string_view name, Call call) {
        if (name != _wanted) return;
        if constexpr (std::is_member_function_pointer_v<Call>) {
            KeepMember(call);
        } else {
            Keep(std::move(call));
        }
    }

    /// Empty unless the wanted operation was offered.
    std::function<void(int)> found;
    bool takesNumber = false;

private:
    template <class Class, class Member>
    void KeepMember(Member Class::*member) {
        Keep(std::bind_front(member, &dynamic_cast<Class&>(_component)));
    }

    template <class Call>
    void Keep(Call call) {
        takesNumber = std::is_invocable_v<Call, int>;
        if constexpr (std::is_invocable_v<Call, int>) {
            found = std::move(call);
        } else {
            found = [call = std::move(call)](int /*number*/) { call(); };
        }
    }

    Component& _component;
    std::string_view _wanted;
};

}  // namespace tarnwick
