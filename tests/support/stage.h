#pragma once

#include "platform/graphics/pictures.h"
#include "platform/input/keyboard.h"
#include "platform/input/pointer.h"
#include "platform/screens/screens.h"
#include "platform/screens/theme.h"
#include "platform/services/localisation.h"
#include "support/recording_log.h"

namespace tarnwick {

/// A scene of 800 by 600 pixels with the game's theme and widgets, for screens written in a test.
struct Stage {
    Stage() {
        AddPlatformComponents(types);
        scene.SetScreenSize({800, 600});
        scene.Provide(theme);
        scene.Provide(pictures);
        scene.Provide(localisation);
        scene.Provide(keyboard);
        scene.Provide(pointer);
        catalog.origin = &scene.Root();
        theme.Load(content.File("theme.yaml"), catalog);
    }

    /// Builds and starts the template "Main" of `yaml`.
    GameObject& Load(const std::string& yaml) {
        const Node file = Node::Parse(yaml, "test.yaml");
        const Screens screens({&file, &content.File("screens/widgets.yaml")}, types);
        screens.AddTemplates(scene, catalog);
        screens.BuildScene("Main", scene, catalog);
        Frame();
        return scene.Root().At("Main");
    }

    void Frame(float seconds = 0.02F) {
        scene.RunFrame(ToTicks(seconds));
        pointer.EndFrame();
    }

    /// Presses at the first point, moves through the others and lets go.
    void Stroke(std::initializer_list<Vec2> points) {
        for (const Vec2 point : points) {
            pointer.MoveTo(point);
            pointer.Press();
            Frame();
        }
        pointer.Release();
        Frame();
    }

    RecordingLog log;
    ContentFiles content{"content"};
    Localisation localisation{content, "none"};
    Pictures pictures{"none"};
    Theme theme;
    ComponentTypes types;
    Catalog catalog;
    Keyboard keyboard;
    Scene scene{log, 1};
    Pointer pointer{scene};
};

}  // namespace tarnwick
