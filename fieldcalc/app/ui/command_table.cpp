#include "fieldcalc/app/ui/command_table.h"

#include "fieldcalc/engine/ui/job_prompts.h"
#include "platform/desktop/guarded_application.h"

#include <stdexcept>
#include <utility>

namespace fieldcalc {

void CommandTable::Add(Command command, Handler handler)
{
    if (!handlers_.emplace(command, std::move(handler)).second) {
        throw std::logic_error("two handlers for one command");
    }
}

void CommandTable::AddForJob(Command command, Handler handler)
{
    Add(command, [handler = std::move(handler)](const CommandContext& context) {
        if (RequireJob(context.workspace)) {
            handler(context);
        }
    });
}

void CommandTable::Run(Command command, const CommandContext& context) const
{
    const Handler& handler = handlers_.at(command);
    platform::RunGuarded([&] { handler(context); });
}

} // namespace fieldcalc
