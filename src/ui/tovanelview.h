#pragma once

#include "childresizer.h"
#include "colorlistbox.h"
#include "database/tovaneldoc.h"
#include "platform/commandrouter.h"
#include "platform/dialogunits.h"
#include "resources/form.h"

#include <QColor>
#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace tovanel::ui {

// The page the form shows.
enum ViewPage : std::uint8_t { kPageSatellite = 0, kPageTv = 1, kPageRadio = 2, kPageFavorite = 3 };

// Notifications a control sends to the view.
enum class Notify { Change, SelChange, Clicked, DblClk };

// The one form view: the form's controls, the page they show, the values the
// form exchanges with them, and the enable and check rules of the commands.
class CTovanelView final : public QWidget {
    Q_OBJECT
  public:
    CTovanelView(CTovanelDoc& doc, CommandRouter& router, QWidget* parent = nullptr);
    ~CTovanelView() override;

    CTovanelDoc& GetDocument() const { return m_doc; }

    // Once, after the form is created and sized.
    void OnInitialUpdate();
    // Page commands 32780..32783 for pages 0..3.
    void OnPageCommand(int page);
    void LayoutPage(int page);
    // Loads the controls from the values (false) or reads and validates them
    // (true); false when a value failed.
    bool UpdateData(bool saveAndValidate);
    void ClearDetails();
    CmdUI OnUpdateCommand(int id) const;

    QWidget* GetDlgItem(int id) const;
    template <class T> T* item(int id) const { return qobject_cast<T*>(GetDlgItem(id)); }
    const std::vector<QWidget*>& controls() const { return m_controls; }
    const DialogUnits& dialogUnits() const { return m_units; }
    QSize formSize() const;
    QSize sizeHint() const override { return formSize(); }
    QSize minTrackSize() const { return m_minTrack; }
    CChildResizer& resizer() { return m_resizer; }

    // Control notifications reach their handler unless a data exchange runs.
    void onNotify(int id, Notify code, std::function<void()> handler);
    bool exchanging() const { return m_exchangeDepth > 0; }

    // ---- Page state --------------------------------------------------------
    std::uint8_t m_viewPage = kPageSatellite;
    std::array<std::uint8_t, 4> m_pageFlags{};
    std::uint8_t fileNamed = 0;
    QString currentPath;
    QColor m_rowColor;

    // ---- Values exchanged with the controls --------------------------------
    int lnbPower = 0;
    int sw12V = 0;
    int tone22k = 0;
    int lowerLnb = 0;
    QString upperLnbText;
    QString satelliteNameText;
    QString transponderText;
    QString favoriteText;
    int scrambled = 0;
    int locked = 0;
    int skip = 0;
    QString modelText;
    unsigned pcrPid = 0;
    unsigned pmtPid = 0;
    unsigned videoPid = 0;
    unsigned audioPid = 0;
    unsigned serviceId = 0;
    int loopMode = -1;
    int tunerIndex = -1;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    QWidget* createControl(const res::FormControl& c);
    void notify(int id, Notify code);
    void applyPageRows(int page, std::size_t first, std::size_t last);
    // Page contents that the service and favourite pages fill.
    void FillServiceList(ServiceKind kind);
    void FillFavoritePage();
    void FillSpecialLists();

    CTovanelDoc& m_doc;
    CommandRouter& m_router;
    DialogUnits m_units;
    std::vector<QWidget*> m_controls;
    std::map<int, QWidget*> m_byId;
    std::map<std::pair<int, Notify>, std::function<void()>> m_handlers;
    CChildResizer m_resizer;
    QSize m_minTrack;
    int m_exchangeDepth = 0;
};

} // namespace tovanel::ui
