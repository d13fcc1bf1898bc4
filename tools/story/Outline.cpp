#include "tools/story/Outline.h"

#include <QRegularExpression>

namespace fablewick::pack {

std::vector<Statement> ReadOutline(const QString& file, const QString& source, Problems& problems) {
    static const QRegularExpression translation("^([a-z]{2}): +(.+)$");
    Statement root;
    // The latest statement and those around it, each with its indentation.
    std::vector<std::pair<qsizetype, Statement*>> open{{-1, &root}};
    int number = 0;
    for (const QString& line : source.split('\n')) {
        ++number;
        const QString text = line.trimmed();
        if (text.isEmpty() || text.startsWith('#'))
            continue;
        if (const auto match = translation.match(text); match.hasMatch()) {
            Statement& latest = *open.back().second;
            if (&latest == &root || !latest.translations.emplace(match.captured(1), match.captured(2)).second)
                problems.Add(file + ':' + QString::number(number), "a translation without a line of its own");
            continue;
        }
        const qsizetype indentation = line.indexOf(text[0]);
        while (open.back().first >= indentation)
            open.pop_back();
        open.emplace_back(indentation, &open.back().second->children.emplace_back(Statement{number, text}));
    }
    return std::move(root.children);
}

} // namespace fablewick::pack
