#pragma once

#include "platform/scene/NodeComponent.h"

namespace fablewick {

class GameController;
struct AvailableBookInfo;
struct ServerDatesConfig;

namespace Dates {

/// The line of dating stories in the main menu.
class DatesBlock : public NodeComponent {
public:
    explicit DatesBlock(GameController& gc) : GC(gc) {}

    void Init(const ServerDatesConfig& config);

private:
    GameController& GC;
};

/// One story's tile in that line.
class DateItem : public NodeComponent {
    Q_OBJECT

public:
    explicit DateItem(GameController& gc) : GC(gc) {}

    void Init(const AvailableBookInfo& book);
    Q_INVOKABLE void Open();

private:
    GameController& GC;
    QString dateID;
};

/// One story's page. Its button takes the road of the window before reading, without showing that window.
class DatePage : public NodeComponent {
    Q_OBJECT

public:
    explicit DatePage(GameController& gc) : GC(gc) {}

    void Init(const AvailableBookInfo& book);
    Q_INVOKABLE void Read();
    Q_INVOKABLE void Close();

private:
    GameController& GC;
    QString dateID;
    Action action_;
};

} // namespace Dates

} // namespace fablewick
