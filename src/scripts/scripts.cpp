#include "scripts/scripts.h"

#include "library/library.h"

namespace tarnwick {

RuleClasses AllRuleClasses() {
    RuleClasses classes;
    AddLibraryClasses(classes);
    return classes;
}

}  // namespace tarnwick
