#pragma once

#include "platform/base/Result.h"

#include <QImage>
#include <QMetaType>

#include <functional>
#include <memory>

namespace fablewick {

/// A picture that a node can show. Cheap to copy. It keeps its compact source, not pixels: those are
/// made at the size shown. A default sprite is "no picture".
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(const QImage& picture);

    /// Art that is built into the application: "icons/key" is art/icons/key.svg of any feature.
    static Sprite Builtin(const QString& path);
    /// PNG or JPEG, of which only the header is read now. For large sets from a checksummed package.
    static Result<Sprite> Lazy(QByteArray bytes);
    /// PNG or JPEG, proved now to decode.
    static Result<Sprite> Decode(QByteArray bytes);
    /// PNG or JPEG that is read only when its size or pixels are wanted, and let go again at once: for
    /// pictures of which many are known and few are shown, such as the covers of a whole catalogue.
    /// Whatever cannot be read or decoded then shows as nothing, of size 0.
    static Sprite WhenShown(std::function<Result<QByteArray>()> read);

    explicit operator bool() const { return source_ != nullptr; }
    bool operator==(const Sprite&) const = default;

    QSize Size() const;
    /// The picture stretched to that many pixels; null when it is damaged.
    QImage Render(QSize pixels) const;
    QImage Image() const { return Render(Size()); }
    /// The same for every copy of a sprite, and never used again for another.
    quint64 Id() const;

    /// Finds the sprite again for as long as any copy of it lives, and holds nothing itself.
    class Weak;

private:
    struct Source;
    explicit Sprite(Source source);

    std::shared_ptr<const Source> source_;
};

class Sprite::Weak {
public:
    Weak() = default;
    explicit Weak(const Sprite& sprite) : source_(sprite.source_) {}
    Sprite Lock() const {
        Sprite sprite;
        sprite.source_ = source_.lock();
        return sprite;
    }

private:
    std::weak_ptr<const Source> source_;
};

} // namespace fablewick

Q_DECLARE_METATYPE(fablewick::Sprite)
