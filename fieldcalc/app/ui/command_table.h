#pragma once

#include "fieldcalc/app/ui/command.h"

#include <functional>
#include <map>

class QWidget;

namespace fieldcalc {

class CLogRichEdit;
class Workspace;

/// All that a handler gets. The main dialog shows the workspace anew after every command.
struct CommandContext {
    Workspace& workspace;
    QWidget* window; ///< the parent of its dialogs
    CLogRichEdit& log;
};

/// The handler for a dialog that needs nothing and gives nothing back.
template <typename Dialog>
void ShowDialog(const CommandContext& context)
{
    Dialog(context.window).exec();
}

/// From a command to its handler. A handler lives as long as the table, and may keep state between runs.
class CommandTable {
public:
    using Handler = std::function<void(const CommandContext&)>;

    /// A second handler for one command is a bug and throws std::logic_error.
    void Add(Command command, Handler handler);

    /// Without an open job the user is asked for one, and the handler does not run.
    void AddForJob(Command command, Handler handler);

    [[nodiscard]] bool Has(Command command) const { return handlers_.contains(command); }

    /// Throws std::out_of_range for a command that the table lacks. What the handler throws ends it and is
    /// shown to the user.
    void Run(Command command, const CommandContext& context) const;

private:
    std::map<Command, Handler> handlers_;
};

} // namespace fieldcalc
