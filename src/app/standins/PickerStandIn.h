#pragma once

#include "app/standins/Cropper.h"

#include <QDir>

namespace fablewick {

/// Stands in for the gallery and the camera: a sheet on which a person walks through folders to a file.
class PickerStandIn : public Component, public PicturePicker {
    Q_OBJECT

public:
    /// An empty folder is the user's pictures, or else their home.
    explicit PickerStandIn(const QString& folder);

    void Pick(Source source, Callback<QString> onPicked) override;
    void Crop(const QImage& picture, CropOptions options, Callback<QImage> onCropped) override {
        cropper_.Show(picture, options, std::move(onCropped));
    }

    Q_INVOKABLE void Choose(const QString& name);
    Q_INVOKABLE void Cancel() { Answer({}); }

private:
    void ListFolder();
    void Answer(const QString& path);

    View sheet_{"PickerSheet", Layer::Phone, this};
    Cropper cropper_;
    QDir folder_;
    Callback<QString> onPicked_;
};

} // namespace fablewick
