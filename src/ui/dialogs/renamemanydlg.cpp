/*
 * Runs a dialog that previews and confirms a rename of many services at once. The services come
 * from one of three position lists, and the new names come either from a chain of text operations
 * or from another list. Every edit, box, case choice or scope change calls updatePreview. That
 * call builds a RenamePreview into m_preview and hands it to RenamePreviewModel, which points into
 * its rows. OK is enabled only when the pattern compiles, at least one name changes and no name is
 * refused. Accepting stores the operations in the application settings, and the next dialog
 * restores them before its first preview.
 */
#include "dialogs/renamemanydlg.h"

#include "platform/appsettings.h"
#include "platform/formdialog.h"
#include "platform/language.h"
#include "resources/translate.h"
#include "text/cp1254.h"
#include "widgets/rowhelpers.h"

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>

namespace tovanel::ui {

namespace {

// Translation context shared by every text of this dialog; renameText looks texts up under it.
constexpr char kRenameContext[] = "Rename";

QString renameText(std::string_view source) {
    return uiText(kRenameContext, source);
}

// Gives a readable description of one code point, used wherever a note or error names a single
// character.
QString characterText(char32_t c) {
    return QString::fromStdString(text::describeCharacter(c));
}

// Why a pattern cannot be used, in the interface's language.
QString problemText(const RenamePatternProblem& problem) {
    using namespace std::regex_constants;
    // The first switch returns for the two non-syntax kinds; Syntax breaks out so the second
    // switch can pick a message from problem.syntax, a std::regex_constants error code.
    switch (problem.kind) {
    case RenamePatternProblem::Kind::MissingGroup:
        // problem.group is the group number the pattern lacks, inserted as %1.
        return renameText(TOVANEL_TR("Rename", "Desende %1. grup yok")).arg(problem.group);
    case RenamePatternProblem::Kind::Unstorable:
        return renameText(TOVANEL_TR("Rename", "Desendeki %1 hiçbir adda bulunamaz"))
            .arg(characterText(problem.character));
    case RenamePatternProblem::Kind::Syntax:
        break;
    }
    switch (problem.syntax) {
    case error_paren:
        return renameText(TOVANEL_TR("Rename", "Açılan ve kapanan parantezler eşleşmiyor"));
    case error_brack:
        return renameText(TOVANEL_TR("Rename", "[ kapanmamış"));
    case error_brace:
    // Both brace errors share one message, and any regex error code not listed here gets the
    // generic message under default.
    case error_badbrace:
        return renameText(TOVANEL_TR("Rename", "{ } içindeki sayı geçersiz"));
    case error_range:
        return renameText(TOVANEL_TR("Rename", "Aralığın sonu başından önce geliyor"));
    case error_escape:
        return renameText(TOVANEL_TR("Rename", "Bilinmeyen kaçış dizisi ya da sonda \\"));
    case error_badrepeat:
        return renameText(TOVANEL_TR("Rename", "*, +, ? ya da { önünde tekrarlanacak bir şey yok"));
    default:
        return renameText(TOVANEL_TR("Rename", "Desen geçersiz"));
    }
}

// The new name as typed: a character the receiver cannot store stands where
// it would go, marked, instead of being left out.
QString shownNewName(const RenameRow& row) {
    // refusedAt holds pairs of a byte offset into newName and the refused character, which is not
    // in newName itself. The offsets must ascend and stay within newName, because each piece is
    // cut from the previous offset. Example: newName "AB" with one refusal at offset 1 gives "A",
    // then the marked character, then "B".
    QString shown;
    std::size_t from = 0;
    for (const auto& [at, c] : row.refusedAt) {
        shown += fromReceiverName(row.newName.substr(from, at - from));
        shown += QStringLiteral("⟦") + QString::fromUcs4(&c, 1) + QStringLiteral("⟧");
        // from becomes the refusal's offset, not one past it, because nothing in newName has to be
        // skipped.
        from = at;
    }
    return shown + fromReceiverName(row.newName.substr(from));
}

// Collects every problem of a row in a fixed order (unstorable character, empty name, cut,
// duplicate) and joins them with "; ". A row with no problem yields an empty note.
QString noteOf(const RenameRow& row) {
    QStringList notes;
    if (row.unstorable)
        notes
            << renameText(TOVANEL_TR("Rename", "%1 alıcıda saklanamaz")).arg(characterText(*row.unstorable));
    if (row.empty)
        notes << renameText(TOVANEL_TR("Rename", "Ad boş kalır"));
    if (row.cut)
        notes << renameText(TOVANEL_TR("Rename", "%1 baytta kesildi")).arg(kRenameNameBytes);
    if (row.duplicate)
        notes << renameText(TOVANEL_TR("Rename", "Bu ad başka bir serviste de var"));
    return notes.join(QStringLiteral("; "));
}

// Settings keys of the remembered operations.
constexpr char kKeyFind[] = "RenameMany/find";
constexpr char kKeyReplace[] = "RenameMany/replace";
constexpr char kKeyRegex[] = "RenameMany/regex";
constexpr char kKeyMatchCase[] = "RenameMany/matchCase";
constexpr char kKeyStripPrefix[] = "RenameMany/stripPrefix";
constexpr char kKeyStripSuffix[] = "RenameMany/stripSuffix";
constexpr char kKeyTrim[] = "RenameMany/trim";
constexpr char kKeyCase[] = "RenameMany/case";
constexpr char kKeyAddPrefix[] = "RenameMany/addPrefix";
constexpr char kKeyAddSuffix[] = "RenameMany/addSuffix";

} // namespace

// The rows that change: position, old name, new name, what is wrong.
class RenamePreviewModel final : public QAbstractTableModel {
  public:
    using QAbstractTableModel::QAbstractTableModel;

    // Keeps pointers into preview.rows rather than copies. The model must therefore be shown the
    // new preview each time that vector is replaced, as updatePreview does right after assigning
    // m_preview. Only changed rows are kept, so table row i is generally not service position i.
    void show(const RenamePreview& preview) {
        beginResetModel();
        m_rows.clear();
        for (const RenameRow& row : preview.rows)
            if (row.changed)
                m_rows.push_back(&row);
        endResetModel();
    }
    // The table is flat: any valid parent has no children.
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
    }
    // Four columns: position, old name, new name, note.
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 4; }
    QVariant data(const QModelIndex& index, int role) const override {
        // rowCount() with the default parent gives the top-level count, which guards the pointer
        // lookup below.
        if (!index.isValid() || index.row() >= rowCount())
            return {};
        const RenameRow& row = *m_rows[static_cast<std::size_t>(index.row())];
        // The red foreground is checked before the DisplayRole test because it is a different
        // role, and it applies only to the note column of refused rows.
        if (role == Qt::ForegroundRole && index.column() == 3 && row.refused())
            return QColor(Qt::red);
        if (role != Qt::DisplayRole)
            return {};
        switch (index.column()) {
        case 0:
            // Positions are zero-based in the data and shown one-based, so position 0 appears as
            // 1.
            return static_cast<qulonglong>(row.position + 1);
        case 1:
            return fromReceiverName(row.oldName);
        case 2:
            return shownNewName(row);
        default:
            return noteOf(row);
        }
    }
    // Only horizontal display headers are provided; the view hides the vertical header.
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        switch (section) {
        case 0:
            return renameText(TOVANEL_TR("Rename", "Konum"));
        case 1:
            return renameText(TOVANEL_TR("Rename", "Eski ad"));
        case 2:
            return renameText(TOVANEL_TR("Rename", "Yeni ad"));
        default:
            return renameText(TOVANEL_TR("Rename", "Not"));
        }
    }

  private:
    // Non-owning; valid only while the RenamePreview last passed to show keeps its rows.
    std::vector<const RenameRow*> m_rows;
};

// Offers the selection when it has several services, or exactly one that the user chose, and
// otherwise offers the shown rows. Example: selected {4} not chosen by the user gives Shown; the
// same {4} chosen by the user gives Selected; {2, 5} gives Selected either way; an empty selection
// gives Shown.
RenameScope RenameScope::offered(std::vector<std::size_t> selected, bool selectedByUser,
                                 std::vector<std::size_t> shown, std::vector<std::size_t> all) {
    RenameScope scope{std::move(selected), std::move(shown), std::move(all), Choice::Shown};
    if (scope.selected.size() > 1 || (scope.selected.size() == 1 && selectedByUser))
        scope.choice = Choice::Selected;
    return scope;
}

// Delegates to the scope constructor. The positions fill either the selected list or the shown
// list and leave the other empty, so the radio button for the empty one is disabled. All positions
// of the kind fill the third choice.
RenameManyDialog::RenameManyDialog(const CTovanelDoc& doc, ServiceKind kind,
                                   std::vector<std::size_t> positions, bool selected,
                                   const CTovanelDoc* beside, OtherListChooser chooser, QWidget* parent)
    : RenameManyDialog(doc, kind,
                       RenameScope{selected ? positions : std::vector<std::size_t>{},
                                   selected ? std::vector<std::size_t>{} : positions,
                                   allServicePositions(doc, kind),
                                   selected ? RenameScope::Choice::Selected : RenameScope::Choice::Shown},
                       beside, std::move(chooser), parent) {}

RenameManyDialog::RenameManyDialog(const CTovanelDoc& doc, ServiceKind kind, RenameScope scope,
                                   const CTovanelDoc* beside, OtherListChooser chooser, QWidget* parent)
    : QDialog(parent), m_doc(doc), m_kind(kind), m_scope(std::move(scope)), m_beside(beside),
      m_chooser(std::move(chooser)) {
    setObjectName(QStringLiteral("renameManyDialog"));
    setWindowTitle(renameText(TOVANEL_TR("Rename", "Toplu yeniden adlandır")));
    auto* layout = new QVBoxLayout(this);
    // Which services: a choice, so that the one row a list selects by itself
    // never narrows a rename unseen.
    auto* scopes = new QHBoxLayout;
    // Each scope radio button is disabled when its list is empty, and starts checked when it
    // matches m_scope.choice. It is checked before its connection is made, so construction does
    // not call chooseScope. A switch between buttons also emits toggled(false) on the old one,
    // which the lambda ignores so each switch recalculates once.
    const auto scopeButton = [this, scopes](const char* name, const QString& text, RenameScope::Choice choice,
                                            bool possible) {
        auto* b = new QRadioButton(text, this);
        b->setObjectName(QString::fromUtf8(name));
        b->setEnabled(possible);
        b->setChecked(choice == m_scope.choice);
        connect(b, &QRadioButton::toggled, this, [this, choice](bool on) {
            if (on)
                chooseScope(choice);
        });
        scopes->addWidget(b);
        return b;
    };
    // Sizes are passed as qulonglong so QString::arg gets an unsigned integer overload.
    const auto count = [](const std::vector<std::size_t>& v) { return static_cast<qulonglong>(v.size()); };
    m_scopeSelected =
        scopeButton("renameScopeSelected",
                    renameText(TOVANEL_TR("Rename", "Seçili %1 servis")).arg(count(m_scope.selected)),
                    RenameScope::Choice::Selected, !m_scope.selected.empty());
    m_scopeShown =
        scopeButton("renameScopeShown",
                    renameText(TOVANEL_TR("Rename", "Gösterilen %1 servis")).arg(count(m_scope.shown)),
                    RenameScope::Choice::Shown, !m_scope.shown.empty());
    m_scopeAll = scopeButton("renameScopeAll", renameText(TOVANEL_TR("Rename", "Tümü")),
                             RenameScope::Choice::All, !m_scope.all.empty());
    scopes->addStretch(1);
    layout->addLayout(scopes);

    auto* form = new QFormLayout;
    // Each line edit recalculates the preview on every textChanged, so the table follows each
    // keystroke.
    const auto edit = [this](const char* name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromUtf8(name));
        connect(e, &QLineEdit::textChanged, this, [this] { updatePreview(); });
        return e;
    };
    const auto box = [this](const char* name, std::string_view label) {
        auto* b = new QCheckBox(renameText(label), this);
        b->setObjectName(QString::fromUtf8(name));
        connect(b, &QCheckBox::toggled, this, [this] { updatePreview(); });
        return b;
    };
    m_find = edit("renameFind");
    form->addRow(renameText(TOVANEL_TR("Rename", "Bul:")), m_find);
    // Hidden until updatePreview finds a pattern problem; it takes a row with an empty label under
    // the find field.
    m_patternError = new QLabel(this);
    m_patternError->setObjectName(QStringLiteral("renamePatternError"));
    m_patternError->setStyleSheet(QStringLiteral("color: red"));
    m_patternError->setVisible(false);
    form->addRow(QString(), m_patternError);
    m_replace = edit("renameReplace");
    form->addRow(renameText(TOVANEL_TR("Rename", "Yerine:")), m_replace);
    m_regex = box("renameRegex", TOVANEL_TR("Rename", "Düzenli ifade (\\1-\\9 gruplar)"));
    m_matchCase = box("renameMatchCase", TOVANEL_TR("Rename", "Büyük/küçük harf duyarlı"));
    auto* findOptions = new QHBoxLayout;
    findOptions->addWidget(m_regex);
    findOptions->addWidget(m_matchCase);
    form->addRow(QString(), findOptions);
    m_stripPrefix = edit("renameStripPrefix");
    form->addRow(renameText(TOVANEL_TR("Rename", "Baştan sil:")), m_stripPrefix);
    m_stripSuffix = edit("renameStripSuffix");
    form->addRow(renameText(TOVANEL_TR("Rename", "Sondan sil:")), m_stripSuffix);
    m_trim =
        box("renameTrim", TOVANEL_TR("Rename", "Baştaki ve sondaki boşlukları sil, aradakileri teke indir"));
    form->addRow(QString(), m_trim);
    // The item order must match the NameCase enumerators, because operations() casts the current
    // index to NameCase and settings store the index.
    m_case = new QComboBox(this);
    m_case->setObjectName(QStringLiteral("renameCase"));
    m_case->addItem(renameText(TOVANEL_TR("Rename", "Değiştirme")));
    m_case->addItem(renameText(TOVANEL_TR("Rename", "BÜYÜK HARF")));
    m_case->addItem(renameText(TOVANEL_TR("Rename", "küçük harf")));
    m_case->addItem(renameText(TOVANEL_TR("Rename", "Kelime Başları Büyük")));
    connect(m_case, &QComboBox::currentIndexChanged, this, [this] { updatePreview(); });
    form->addRow(renameText(TOVANEL_TR("Rename", "Harf:")), m_case);
    m_addPrefix = edit("renameAddPrefix");
    form->addRow(renameText(TOVANEL_TR("Rename", "Başa ekle:")), m_addPrefix);
    m_addSuffix = edit("renameAddSuffix");
    form->addRow(renameText(TOVANEL_TR("Rename", "Sona ekle:")), m_addSuffix);
    layout->addLayout(form);

    // Checkable, so that pressing it again returns to the operations; its toggled state is the
    // argument takes of takeNamesFromOtherList.
    m_fromOther = new QPushButton(renameText(TOVANEL_TR("Rename", "Adları diğer listeden al")), this);
    m_fromOther->setObjectName(QStringLiteral("renameFromOther"));
    m_fromOther->setCheckable(true);
    connect(m_fromOther, &QPushButton::toggled, this, [this](bool on) { takeNamesFromOtherList(on); });
    layout->addWidget(m_fromOther, 0, Qt::AlignLeft);

    m_model = new RenamePreviewModel(this);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("renamePreview"));
    m_table->setModel(m_model);
    m_table->verticalHeader()->hide();
    // The preview is read-only and nothing in it is acted on, so selection is switched off.
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setMinimumSize(560, 220);
    layout->addWidget(m_table, 1);
    m_counts = new QLabel(this);
    m_counts->setObjectName(QStringLiteral("renameCounts"));
    layout->addWidget(m_counts);

    auto* buttons = new QDialogButtonBox(this);
    // m_ok is kept because updatePreview enables and disables it, and accept() consults it.
    m_ok = buttons->addButton(uiText("Dialog", kOkText), QDialogButtonBox::AcceptRole);
    m_ok->setObjectName(QStringLiteral("renameOk"));
    m_ok->setDefault(true);
    buttons->addButton(uiText("Dialog", kCancelText), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // restoreOperations blocks the widgets' signals, so the explicit updatePreview after it
    // computes the first preview once. It must come after m_model, m_counts and m_ok exist, since
    // it uses all three.
    restoreOperations();
    updatePreview();
}

RenameManyDialog::~RenameManyDialog() = default;

// Copies the current widget state into RenameOperations, with the texts as UTF-32. The case comes
// from the combo index cast to NameCase.
RenameOperations RenameManyDialog::operations() const {
    RenameOperations ops;
    ops.find = m_find->text().toStdU32String();
    ops.replace = m_replace->text().toStdU32String();
    ops.regex = m_regex->isChecked();
    ops.matchCase = m_matchCase->isChecked();
    ops.stripPrefix = m_stripPrefix->text().toStdU32String();
    ops.stripSuffix = m_stripSuffix->text().toStdU32String();
    ops.trimSpaces = m_trim->isChecked();
    ops.nameCase = static_cast<NameCase>(m_case->currentIndex());
    ops.addPrefix = m_addPrefix->text().toStdU32String();
    ops.addSuffix = m_addSuffix->text().toStdU32String();
    return ops;
}

// Only the choice changes; the three position lists stay as built, so switching back restores the
// earlier scope.
void RenameManyDialog::chooseScope(RenameScope::Choice choice) {
    m_scope.choice = choice;
    updatePreview();
}

// Works in two modes. With another list set, names come from previewNamesFrom, the operations are
// ignored and no pattern problem can arise. Otherwise the operations are compiled into a plan. A
// compile problem leaves an empty preview, so nothing changes and OK stays disabled.
void RenameManyDialog::updatePreview() {
    std::optional<RenamePatternProblem> problem;
    if (m_other) {
        m_preview = previewNamesFrom(m_doc, m_kind, m_scope.positions(), *m_other);
    } else {
        RenamePlan plan;
        problem = RenamePlan::compile(operations(), plan);
        m_preview = problem ? RenamePreview{} : previewRename(m_doc, m_kind, m_scope.positions(), plan);
    }
    m_patternError->setVisible(problem.has_value());
    m_patternError->setText(problem ? problemText(*problem) : QString());
    // The model repoints at the rows of the just-assigned m_preview.
    m_model->show(m_preview);

    QStringList counts;
    // The changed count is always listed; cut, duplicate and refused counts appear only when
    // nonzero. Example: 5 changed and 1 cut gives two parts joined by ", ".
    counts << renameText(TOVANEL_TR("Rename", "%1 ad değişecek")).arg(m_preview.changed);
    if (m_preview.cut)
        counts << renameText(TOVANEL_TR("Rename", "%1 ad kesilecek")).arg(m_preview.cut);
    if (m_preview.duplicates)
        counts << renameText(TOVANEL_TR("Rename", "%1 ad başka bir servisinkiyle aynı"))
                      .arg(m_preview.duplicates);
    if (m_preview.refused)
        counts << renameText(TOVANEL_TR("Rename", "%1 ad kabul edilmez")).arg(m_preview.refused);
    m_counts->setText(counts.join(QStringLiteral(", ")));
    // Duplicates and cut names do not block OK; only a pattern problem, no change at all or any
    // refused name does.
    m_ok->setEnabled(!problem && m_preview.changed > 0 && m_preview.refused == 0);
}

// Clearing m_other first means a toggle off, or a failed toggle on, returns to the operations. The
// list beside wins over the chooser. The chooser runs only while m_chosen is empty: a chosen
// document is reused on later toggles, and a null result leaves it empty so the next toggle asks
// again. m_chosen owns that document, which keeps m_other valid.
void RenameManyDialog::takeNamesFromOtherList(bool on) {
    m_other = nullptr;
    if (on) {
        if (m_beside) {
            m_other = m_beside;
        } else {
            if (!m_chosen && m_chooser)
                m_chosen = m_chooser();
            m_other = m_chosen.get();
        }
        // With no list to take from, the button is unchecked under a signal blocker so this method
        // is not re-entered with on false. Execution then goes on to re-enable the operations and
        // recalculate.
        if (!m_other) {
            const QSignalBlocker quiet(m_fromOther);
            m_fromOther->setChecked(false);
        }
    }
    // The operations do not apply to names taken from another list.
    for (QWidget* w :
         std::initializer_list<QWidget*>{m_find, m_replace, m_regex, m_matchCase, m_stripPrefix,
                                         m_stripSuffix, m_trim, m_case, m_addPrefix, m_addSuffix})
        w->setEnabled(m_other == nullptr);
    updatePreview();
}

// Refuses to close while OK is disabled, so every path to accept obeys the same rule as the
// button. Operations are remembered only when they produced the names.
void RenameManyDialog::accept() {
    if (!m_ok->isEnabled())
        return;
    if (!m_other)
        rememberOperations();
    QDialog::accept();
}

// Missing keys read as an empty string, false or 0, so a first run starts with no operations.
// Blocking all ten widgets keeps the setters from recalculating the preview ten times; the
// blockers release at the end of the scope. The find text is then selected and focused so typing
// replaces it.
void RenameManyDialog::restoreOperations() {
    const AppSettings s;
    const auto string = [&s](const char* key) { return s.value(QString::fromUtf8(key)).toString(); };
    const auto flag = [&s](const char* key) { return s.value(QString::fromUtf8(key)).toBool(); };
    const QSignalBlocker a(m_find), b(m_replace), c(m_regex), d(m_matchCase), e(m_stripPrefix),
        f(m_stripSuffix), g(m_trim), h(m_case), i(m_addPrefix), j(m_addSuffix);
    m_find->setText(string(kKeyFind));
    m_replace->setText(string(kKeyReplace));
    m_regex->setChecked(flag(kKeyRegex));
    m_matchCase->setChecked(flag(kKeyMatchCase));
    m_stripPrefix->setText(string(kKeyStripPrefix));
    m_stripSuffix->setText(string(kKeyStripSuffix));
    m_trim->setChecked(flag(kKeyTrim));
    const int nameCase = s.value(QString::fromUtf8(kKeyCase)).toInt();
    // An out-of-range stored index falls back to item 0; for example a stored 7 with four items
    // gives 0.
    m_case->setCurrentIndex(nameCase >= 0 && nameCase < m_case->count() ? nameCase : 0);
    m_addPrefix->setText(string(kKeyAddPrefix));
    m_addSuffix->setText(string(kKeyAddSuffix));
    m_find->selectAll();
    m_find->setFocus(Qt::OtherFocusReason);
}

// Writes every operation under the same keys restoreOperations reads, with the case as the combo
// index.
void RenameManyDialog::rememberOperations() const {
    AppSettings s;
    s.setValue(QString::fromUtf8(kKeyFind), m_find->text());
    s.setValue(QString::fromUtf8(kKeyReplace), m_replace->text());
    s.setValue(QString::fromUtf8(kKeyRegex), m_regex->isChecked());
    s.setValue(QString::fromUtf8(kKeyMatchCase), m_matchCase->isChecked());
    s.setValue(QString::fromUtf8(kKeyStripPrefix), m_stripPrefix->text());
    s.setValue(QString::fromUtf8(kKeyStripSuffix), m_stripSuffix->text());
    s.setValue(QString::fromUtf8(kKeyTrim), m_trim->isChecked());
    s.setValue(QString::fromUtf8(kKeyCase), m_case->currentIndex());
    s.setValue(QString::fromUtf8(kKeyAddPrefix), m_addPrefix->text());
    s.setValue(QString::fromUtf8(kKeyAddSuffix), m_addSuffix->text());
}

} // namespace tovanel::ui
