#pragma once
// The company's series grid with its two in-place editors, one for both
// designers: the company list Combo7 (the window's) chooses the company, the
// hidden list Combo8 holds its series, MSFlexGrid5 shows one row per series
// with its profit and labour figures, and the editors Text8(0) and Text8(1),
// laid over a clicked row, write every change at once into the window's
// matrices Label5(0) and Label5(1) (series_figures.h).
//
// The window places the grid and decides what its company click does.

#include <QObject>
#include <QString>
#include <array>

class QComboBox;
class QEvent;
class QLineEdit;
class QTableWidget;
class QWidget;

class SeriesFiguresPanel : public QObject {
    Q_OBJECT
public:
    // The grid and the hidden series list are made on parent; matrices and
    // supplierTable are the window's and outlive the panel.
    SeriesFiguresPanel(QWidget* parent, QComboBox* companies, std::array<QString, 3>& matrices,
                       const QString& supplierTable);

    QComboBox* const Combo7;
    QComboBox* Combo8 = nullptr;
    QTableWidget* MSFlexGrid5 = nullptr;
    std::array<QLineEdit*, 2> Text8{};

    // The translated headings and the column widths.
    void LayOut();
    // Fills Combo7 from the supplier table; selects nothing.
    void LoadDesignerCompanies();
    // Fills Combo8 with the series of the chosen company and selects the first.
    void LoadDesignerSeries();
    // One grid row per series of the chosen company, with its figures; the
    // grid stays hidden for a company without series.
    void ShowCompanySeries();

    void Combo8_Click();
    void MSFlexGrid5_Click();
    void MSFlexGrid5_Scroll();
    void Text8_GotFocus(int index);
    void Text8_KeyPress(int index, int keyAscii);
    void Text8_Change(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::array<QString, 3>& matrices_;
    const QString& supplierTable_;
    // The grid column the user last clicked or edited: it decides which
    // editor takes the focus.
    int clickedColumn_ = 1;
};
