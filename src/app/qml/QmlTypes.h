/*
 * Makes classes of the fablewick namespace available to QML without putting QML macros into the
 * classes themselves. For each one it declares a small gadget struct without data, which ties a
 * foreign C++ class to an element name; Qt's build tools collect these ties from the header.
 * Ordinary elements go through one macro, while Theme is written out because it is a singleton.
 */
#pragma once

// Every C++ type that a built-in template may name.

#include "core/texts/LocalizedText.h"
#include "core/theme/ThembleItem.h"
#include "core/theme/Theme.h"
#include "core/widgets/ButtonAnimations.h"
#include "core/widgets/KeepsClear.h"
#include "core/widgets/LayoutHelpers.h"
#include "core/widgets/OnClickNotDrug.h"
#include "core/widgets/PopIn.h"
#include "core/widgets/PopupLayout.h"
#include "core/widgets/PressBookAnim.h"
#include "core/widgets/Spinners.h"
#include "economy/ads/RadialFill.h"
#include "platform/scene/Button.h"
#include "platform/scene/InputField.h"
#include "platform/scene/Label.h"
#include "platform/scene/LayoutGroup.h"
#include "platform/scene/ScrollArea.h"
#include "platform/scene/WindowQueue.h"
#include "social/windows/SocialWindow.h"

#include <QtQml/qqmlregistration.h>

// The argument is used three times: Label gives the struct LabelRegistration, the class
// fablewick::Label and the QML name Label. It must therefore be a plain class name, and one listed
// twice would define the same struct twice.
#define FABLEWICK_QML_TYPE(Type)                                                                             \
    struct Type##Registration {                                                                              \
        Q_GADGET                                                                                             \
        QML_FOREIGN(fablewick::Type)                                                                         \
        QML_NAMED_ELEMENT(Type)                                                                              \
    };

// Each class needs its header among the includes above, and renaming it changes the name that QML
// has to use.
FABLEWICK_QML_TYPE(Node)
FABLEWICK_QML_TYPE(Picture)
FABLEWICK_QML_TYPE(Label)
FABLEWICK_QML_TYPE(Button)
FABLEWICK_QML_TYPE(Toggle)
FABLEWICK_QML_TYPE(InputField)
FABLEWICK_QML_TYPE(ScrollArea)
FABLEWICK_QML_TYPE(Mask)
FABLEWICK_QML_TYPE(VerticalLayout)
FABLEWICK_QML_TYPE(HorizontalLayout)
FABLEWICK_QML_TYPE(GridLayout)
FABLEWICK_QML_TYPE(FrontWindow)

FABLEWICK_QML_TYPE(LocalizedText)
FABLEWICK_QML_TYPE(ThembleItem)
FABLEWICK_QML_TYPE(Button3States)
FABLEWICK_QML_TYPE(ButtonScaleStates)
FABLEWICK_QML_TYPE(ButtonPressAnim)
FABLEWICK_QML_TYPE(BounceButtonAnim)
FABLEWICK_QML_TYPE(PressBookAnim)
FABLEWICK_QML_TYPE(OnClickNotDrug)
FABLEWICK_QML_TYPE(PopIn)
FABLEWICK_QML_TYPE(KeepsClear)
FABLEWICK_QML_TYPE(Rotate)
FABLEWICK_QML_TYPE(RotateCube)
FABLEWICK_QML_TYPE(LightLoadingIconRotater)
FABLEWICK_QML_TYPE(BasePopupLayout)
FABLEWICK_QML_TYPE(NotificationLayout)
FABLEWICK_QML_TYPE(OneLineTextAlign)
FABLEWICK_QML_TYPE(MyContentSizeFitter)
FABLEWICK_QML_TYPE(MyContentSizeFitterV2)
FABLEWICK_QML_TYPE(MyEnvelopeParent)
FABLEWICK_QML_TYPE(MyLayoutElement)
FABLEWICK_QML_TYPE(CustomSafeArea)
FABLEWICK_QML_TYPE(SafeRect)
FABLEWICK_QML_TYPE(SizeBy)
FABLEWICK_QML_TYPE(EnableMenu)
FABLEWICK_QML_TYPE(Social_UIElement_LoadingImage)
FABLEWICK_QML_TYPE(Social_UIElement_ProfileScaler)
FABLEWICK_QML_TYPE(RadialFill)

struct ThemeRegistration {
    // QML_SINGLETON is what the macro lacks: QML refers to the engine's one Theme by name and
    // cannot create others.
    Q_GADGET
    QML_FOREIGN(fablewick::Theme)
    QML_NAMED_ELEMENT(Theme)
    QML_SINGLETON
};
