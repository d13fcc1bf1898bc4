#pragma once

#include "platform/base/Result.h"
#include "platform/media/Sprite.h"

#include <functional>

namespace fablewick {

class Node;

/// Where a data-only template finds what it names. Either may be left empty.
struct TemplateAssets {
    std::function<Sprite(const QString& name)> sprite;
    /// Gives a font's family, or nothing.
    std::function<QString(const QString& name)> font;
};

/// A template's pictures and labels, hidden ones too, may cover no more than this many screens of the
/// stage's reference size, each counted at the largest scale that it is drawn at: see DataTemplate.cpp.
inline constexpr double MostTemplateScreens = 100;

/// Builds a template that came from outside. It is a JSON tree of nodes, from a closed list of types and
/// properties, and can run nothing: see docs/templates.md. On an error nothing is left behind.
Result<Node*> LoadDataTemplate(QByteArrayView json, Node& parent, const TemplateAssets& assets);

} // namespace fablewick
