#pragma once

#include "platform/Platform.h"

namespace fablewick {

struct CommandLine {
    enum class Request { Run, Help, Version };

    Request request = Request::Run;
    PlatformOptions options;

    /// The arguments without the program's name. An error is one line that names what was wrong.
    static Result<CommandLine> Parse(const QStringList& arguments);
    static QString HelpText();
};

} // namespace fablewick
