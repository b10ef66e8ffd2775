#include "terrabook/ui/bars/bar_search.h"

#include "platform/desktop/guarded_application.h"
#include "platform/prompts.h"
#include "terrabook/ui/controls/form_parts.h"
#include "terrabook/ui/controls/icons.h"
#include "terrabook/ui/controls/xp_button.h"
#include "terrabook/ui/dialogs/dlg_edit_data.h"
#include "terrabook/ui/terrabook_doc.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <cmath>

namespace terrabook {
namespace {

constexpr char nothingOpen[] = "请先打开工程文件！";

QComboBox* NewFilterList()
{
    auto* list = new QComboBox;
    list->setObjectName("filter");
    list->addItem(IconOf(Glyph::Layers), " 未筛选");
    list->addItem(IconOf(Glyph::Point), " 点");
    list->addItem(IconOf(Glyph::Line), " 线");
    list->addItem(IconOf(Glyph::Surface), " 面");
    list->addItem(IconOf(Glyph::Track), " 航迹");
    return list;
}

QListWidget* NewResultList()
{
    auto* list = new QListWidget;
    list->setObjectName("results");
    QFont font = list->font();
    font.setFamilies({"Cambria", font.family()});
    font.setPointSize(12);
    list->setFont(font);
    list->setWordWrap(true);
    list->setTextElideMode(Qt::ElideNone);
    list->setResizeMode(QListView::Adjust);
    return list;
}

} // namespace

CBarSearch::CBarSearch(CTerrabookDoc& document, ConfigSettings& settings,
                       std::function<void()> onFilterChanged)
    : document_(document), settings_(settings), filter_(NewFilterList()), name_(NewEdit("searchName")),
      results_(NewResultList())
{
    UseWhiteBackground(*this);
    name_->setPlaceholderText("请输入元素名称");
    connect(filter_, &QComboBox::activated, this,
            platform::Guarded([this, notify = std::move(onFilterChanged)] {
                ShowOnly(Filter(), settings_);
                notify();
            }));

    auto* buttons = new QHBoxLayout;
    const auto addButton = [&](const char* name, const QString& text, void (CBarSearch::*handler)()) {
        auto* button = new CXpButton(name, text);
        connect(button, &QPushButton::clicked, this, platform::Guarded(std::bind_front(handler, this)));
        buttons->addWidget(button);
    };
    addButton("find", "查 找", &CBarSearch::Search);
    addButton("delete", "删除", &CBarSearch::Delete);
    addButton("edit", "编辑", &CBarSearch::Edit);

    constexpr int margin = 5;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->addWidget(new QLabel("筛选依据："));
    layout->addWidget(filter_);
    layout->addWidget(new QLabel("查找内容："));
    layout->addWidget(name_);
    layout->addLayout(buttons);
    layout->addWidget(results_);
}

void CBarSearch::ForgetHit()
{
    hit_.reset();
    results_->clear();
}

void CBarSearch::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Search();
    } else {
        QWidget::keyPressEvent(event);
    }
}

SearchFilter CBarSearch::Filter() const
{
    return static_cast<SearchFilter>(filter_->currentIndex());
}

void CBarSearch::Search()
{
    if (!document_.IsOpen()) {
        ShowLines({nothingOpen});
    } else if (name_->text().isEmpty()) {
        ShowLines({"请输入名称进行查找"});
    } else if (auto hit = FindEntity(document_.Data().Entities(), name_->text(), Filter(), settings_)) {
        ShowLines(hit->lines);
        hit_ = std::move(hit);
    } else {
        ShowLines({"未找到与之相关数据"});
    }
}

bool CBarSearch::MayChange(const QString& verb)
{
    QStringList refusal;
    if (!document_.IsOpen()) {
        refusal << nothingOpen;
    } else if (name_->text().isEmpty()) {
        refusal << "请输入名称进行" + verb;
    } else if (!hit_) {
        refusal << "请先查找数据，确认后再" + verb;
    } else if (!document_.Data().Owns(hit_->source)) {
        refusal << MessageFor(EditResult::NotInProject);
    }
    ShowLines(refusal);
    return refusal.isEmpty();
}

void CBarSearch::Delete()
{
    if (!MayChange("删除")) {
        return;
    }
    const RecordSource source = hit_->source;
    if (platform::AskOkCancel("确认删除数据后，数据将彻底删除!")) {
        document_.DeleteEntity(source);
    }
    name_->clear();
}

void CBarSearch::Edit()
{
    if (!MayChange("编辑")) {
        return;
    }
    const SearchHit hit = *hit_;
    CDlgEditData dialog(hit.values, this);
    if (dialog.exec() == QDialog::Accepted) {
        EditRequest request = dialog.Values();
        if (request.name.trimmed().isEmpty()) {
            platform::ShowMessage("数据名称不能为空!");
            return;
        }
        if (hit.wholeDirection) {
            request.direction = std::trunc(request.direction);
        }
        if (request != hit.values) {
            document_.UpdateEntity(hit.source, request);
        }
    }
    name_->clear();
}

void CBarSearch::ShowLines(const QStringList& lines)
{
    results_->clear();
    results_->addItems(lines);
}

} // namespace terrabook
