#pragma once

// Options > "Live page...": on or off, the port, whether other devices on the network may
// open the page (with a line saying who can then see it), the address to copy and its QR code
// for a phone. A change takes effect at once; the window follows where the server stands.

#include <QDialog>
#include <QImage>

class LiveView;
class QCheckBox;
class QLabel;
class QLineEdit;
class QSpinBox;

// The QR code of a text as an image, `module` pixels a module, with its quiet border; a null
// image when the text is too long for one.
QImage QrImage(const QString& text, int module);

class LiveDialog : public QDialog {
    Q_OBJECT
public:
    LiveDialog(LiveView& view, QWidget* parent = nullptr);
    ~LiveDialog() override;

private:
    void choose();
    void showStatus();

    LiveView& view_;
    QCheckBox* on_;
    QSpinBox* port_;
    QCheckBox* network_;
    QLabel* warning_;
    QLabel* status_;
    QLineEdit* address_;
    QLineEdit* overlay_;
    QLabel* qr_;
};
