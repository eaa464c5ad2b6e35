/*
 * Walks the tree depth first from the root and flattens it into a list, parents ahead of their
 * children. What an object inherits comes from its parent's finished entry, so skipping an object
 * skips all that is below it. The two entry points differ in what `Visit` leaves out and in
 * whether the drawn scale counts.
 */
#include "platform/scene/shown_objects.h"

#include "platform/scene/game_object.h"

namespace tarnwick {
namespace {

class Collector {
public:
    enum class Purpose { Drawing, Hitting };

    Collector(GameObject& root, Purpose purpose)
        : _drawing(purpose == Purpose::Drawing), _screen{{}, root.size} {
        Visit(root, {.clip = _screen});
    }

    std::vector<ShownObject> InOrder() && {
        if (!std::ranges::is_sorted(_shown, {}, &ShownObject::order)) {
            // Stable, so that objects of equal order keep their places in the tree, later siblings
            // in front.
            std::ranges::stable_sort(_shown, {}, &ShownObject::order);
        }
        return std::move(_shown);
    }

private:
    void Visit(GameObject& object, const ShownObject& parent) {
        if (!object.IsActive() || (_drawing ? object.opacity <= 0 : object.ignoresPointer)) return;
        ShownObject shown{&object,
                          object.PlacedIn(parent.placement),
                          object.order > 0 ? _screen : parent.clip,
                          parent.opacity * object.opacity,
                          parent.brightness * object.brightness,
                          parent.order + object.order};
        // Children are placed by this matrix and so inherit the drawn scale.
        if (_drawing) {
            Affine& matrix = shown.placement.matrix;
            matrix.xAxis = matrix.xAxis * object.drawnScale;
            matrix.yAxis = matrix.yAxis * object.drawnScale;
        }
        // Entered before its own clip is cut down, since `clips` confines what lies below the
        // object and not the object itself.
        if (!object.Components().empty()) _shown.push_back(shown);
        if (object.clips) shown.clip = shown.clip.Intersection(shown.placement.Bounds());
        for (GameObject* child : object.Children()) Visit(*child, shown);
    }

    bool _drawing;
    Rect _screen;
    std::vector<ShownObject> _shown;
};

}  // namespace

std::vector<ShownObject> ObjectsToDraw(GameObject& root) {
    return Collector(root, Collector::Purpose::Drawing).InOrder();
}

std::vector<ShownObject> ObjectsToHit(GameObject& root) {
    return Collector(root, Collector::Purpose::Hitting).InOrder();
}

}  // namespace tarnwick
