/*
 * Adds to the press animation a set of pointers to the parts of a book's tile, which a template
 * sets by property name and other code reaches directly. Nothing here changes the parts
 * themselves. When a tile is cloned, CopyFrom finds the matching pointers for the copy.
 */
#pragma once

#include "core/widgets/ButtonAnimations.h"
#include "platform/scene/Label.h"
#include "platform/scene/Picture.h"

namespace fablewick {

/// A book's tile in the main menu: it opens the book on a tap, and names the parts that the menu fills.
class PressBookAnim : public fablewick::ButtonPressAnim {
    Q_OBJECT
    Q_PROPERTY(fablewick::Node* updatesWeeklyBlock MEMBER UpdatesWeeklyBlockTF)
    Q_PROPERTY(fablewick::Node* finishMarkBlock MEMBER FinishMarkBlockTF)
    Q_PROPERTY(fablewick::Node* lockVIPBlock MEMBER LockVIPBlockTF)
    Q_PROPERTY(fablewick::Node* lockRegularBlock MEMBER LockRegularBlockTF)
    Q_PROPERTY(fablewick::Node* newBlock MEMBER NewBlockTF)
    Q_PROPERTY(fablewick::Picture* cover MEMBER CoverImg)
    Q_PROPERTY(fablewick::Picture* border MEMBER BorderImg)
    Q_PROPERTY(fablewick::Label* progressLabel MEMBER ProgressLabel)
    Q_PROPERTY(fablewick::Label* updWeeklyLabel MEMBER UpdWeeklyLabel)
    Q_PROPERTY(fablewick::Label* newLabel MEMBER NewLabel)

public:
    // Each pointer starts null and stays so if nothing sets its property, so code that fills a
    // tile depends on a complete template.
    Node* UpdatesWeeklyBlockTF = nullptr;
    Node* FinishMarkBlockTF = nullptr;
    Node* LockVIPBlockTF = nullptr;
    Node* LockRegularBlockTF = nullptr;
    Node* NewBlockTF = nullptr;
    Picture* CoverImg = nullptr;
    Picture* BorderImg = nullptr;
    Label* ProgressLabel = nullptr;
    Label* UpdWeeklyLabel = nullptr;
    Label* NewLabel = nullptr;

protected:
    void CopyFrom(const NodeComponent& source, const CloneParts& parts) override {
        // This override replaces the base one, so the base has to be called for its own fields to
        // be carried over.
        ButtonPressAnim::CopyFrom(source, parts);
        const auto& from = static_cast<const PressBookAnim&>(source);
        // A plain assignment would leave the clone pointing at the source tile's parts. A pointer
        // added to this class needs its own line here, or it stays null in clones.
        UpdatesWeeklyBlockTF = parts(from.UpdatesWeeklyBlockTF);
        FinishMarkBlockTF = parts(from.FinishMarkBlockTF);
        LockVIPBlockTF = parts(from.LockVIPBlockTF);
        LockRegularBlockTF = parts(from.LockRegularBlockTF);
        NewBlockTF = parts(from.NewBlockTF);
        CoverImg = parts(from.CoverImg);
        BorderImg = parts(from.BorderImg);
        ProgressLabel = parts(from.ProgressLabel);
        UpdWeeklyLabel = parts(from.UpdWeeklyLabel);
        NewLabel = parts(from.NewLabel);
    }
};

} // namespace fablewick
