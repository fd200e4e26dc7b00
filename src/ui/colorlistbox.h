#pragma once

#include <QColor>
#include <QListWidget>

#include <cstdint>

namespace tovanel::ui {

// A list box that leaves a request when Delete is pressed on a selected row
// and, when owner-drawn, paints each row in its own colour.
class CColorListBox : public QListWidget {
    Q_OBJECT
  public:
    explicit CColorListBox(bool ownerDrawn, QWidget* parent = nullptr);

    // Appends a row and stores its colour (0xRRGGBB, 0 for the system
    // colours) as the row's item data; the new row's index.
    int AddString(const QString& text, unsigned color);
    int selectedRow() const;
    bool ownerDrawn() const { return m_ownerDrawn; }

    int selAtDelete = -1;
    int realRows = 0;
    std::uint8_t deleteKey = 0;

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    bool m_ownerDrawn;
};

} // namespace tovanel::ui
