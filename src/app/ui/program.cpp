#include "app/ui/program.h"

#include "app/ui/generator_hookup.h"
#include "app/ui/orange_window.h"
#include "app/ui/preset_hookup.h"
#include "app/ui/spreadsheet_hookup.h"
#include "generator/ui/generator_panel.h"
#include "sheet/ui/spreadsheet_link.h"

namespace app::ui {

Program::Program(const FileLocations& locations, Services services, Hints* hints)
    : locations_(locations), services_(services), hints_(hints)
{
}

Program::~Program() = default;

void Program::start()
{
    link_ = std::make_unique<sheet::ui::SpreadsheetLink>(state_.spreadsheet, services_.spreadsheet,
                                                         services_.desktop);
    orange_ = std::make_unique<OrangeWindow>(state_, locations_, services_, hints_);
    auto* generator = new generator::GeneratorPanel(state_.document, state_.textRegisters,
                                                    services_.dialogs, orange_.get());
    attachGenerator(*orange_, *generator);
    attachPresets(*orange_, *generator);
    attachSpreadsheet(*orange_, *link_);
    connect(orange_.get(), &OrangeWindow::closed, this, &Program::finished,
            Qt::QueuedConnection);
    orange_->show();
}

}  // namespace app::ui
