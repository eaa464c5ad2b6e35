#pragma once

#include "engine/content/rule_classes.h"

namespace tarnwick {

/// The engine's classes, the library's, and every family of scripts.
RuleClasses AllRuleClasses();

}  // namespace tarnwick
