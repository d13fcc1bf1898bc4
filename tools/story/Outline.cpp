/*
 * Turns the indented text of a chapter into a tree of statements in one pass, with a stack of the
 * statements still open. Blank lines and # comments are skipped, translations join the latest
 * statement, and a tab in the indentation of a line that counts makes the result nothing.
 */
#include "tools/story/Outline.h"

#include <QRegularExpression>

namespace fablewick::pack {

std::optional<std::vector<Statement>> ReadOutline(const QString& file, const QString& source,
                                                  Problems& problems) {
    static const QRegularExpression translation("^([a-z]{2}): +(.+)$");
    Statement root;
    // The latest statement and those around it, each with its indentation.
    std::vector<std::pair<qsizetype, Statement*>> open{{-1, &root}};
    int number = 0;
    QList<int> tabbed;
    for (const QString& line : source.split('\n')) {
        ++number;
        const QString text = line.trimmed();
        if (text.isEmpty() || text.startsWith('#'))
            continue;
        const qsizetype indentation = line.indexOf(text[0]);
        if (line.first(indentation).contains('\t'))
            tabbed << number;
        // After the first tab, lines are only searched for more tabs, to count them for the
        // message.
        if (!tabbed.isEmpty())
            continue;
        if (const auto match = translation.match(text); match.hasMatch()) {
            Statement& latest = *open.back().second;
            // emplace keeps the first text of a language, so a second one is reported just like a
            // translation before any statement.
            if (&latest == &root || !latest.translations.emplace(match.captured(1), match.captured(2)).second)
                problems.Add(file + ':' + QString::number(number), "a translation without a line of its own");
            continue;
        }
        // Earlier siblings leave the stack before the vector that holds them grows, so the
        // pointers that remain stay valid; the root's -1 keeps it at the bottom. With indentations
        // 0, 4 and 2, the third line becomes a child of the first.
        while (open.back().first >= indentation)
            open.pop_back();
        open.emplace_back(indentation, &open.back().second->children.emplace_back(Statement{number, text}));
    }
    if (tabbed.isEmpty())
        return std::move(root.children);
    const qsizetype more = tabbed.size() - 1;
    problems.Add(file + ':' + QString::number(tabbed[0]),
                 "indentation is made of spaces, and this line's holds a tab" +
                     (more == 0   ? QString()
                      : more == 1 ? QString(", as does 1 more line")
                                  : QString(", as do %1 more lines").arg(more)));
    return std::nullopt;
}

} // namespace fablewick::pack
