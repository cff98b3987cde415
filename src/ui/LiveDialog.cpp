// Options > "Live page...": see LiveDialog.h.
#include "ui/LiveDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "engines/QrCode.h"
#include "ui/LiveView.h"

namespace {
constexpr int kQuietModules = 4;  // the white border a reader needs round the code
// Each QR module is drawn as a square this many pixels wide.
constexpr int kModulePixels = 5;
}  // namespace

QImage QrImage(const QString& text, int module) {
    const auto code = lexitile::EncodeQr(text.toStdString());
    if (!code)
        return {};
    // The image is square, holding the code's modules plus kQuietModules on each side, times the
    // module size: a 25-module code at 5 pixels gives (25 + 8) * 5 = 165 pixels a side.
    const int side = (code->size + 2 * kQuietModules) * module;
    QImage image(side, side, QImage::Format_RGB32);
    // Filling white first makes both the border and the light modules, so only dark modules need
    // drawing.
    image.fill(Qt::white);
    QPainter painter(&image);
    for (int y = 0; y < code->size; ++y) {
        for (int x = 0; x < code->size; ++x) {
            // A dark module at (x, y) is drawn shifted right and down by the quiet border.
            if (code->at(x, y))
                painter.fillRect((x + kQuietModules) * module, (y + kQuietModules) * module, module,
                                 module, Qt::black);
        }
    }
    return image;
}

LiveDialog::LiveDialog(LiveView& view, QWidget* parent) : QDialog(parent), view_(view) {
    setObjectName("LivePageDialog");
    setWindowTitle(tr("Live page"));
    // The addresses show whole.
    setMinimumWidth(fontMetrics().horizontalAdvance(QString(56, QChar('m'))) / 2);
    auto* layout = new QVBoxLayout(this);

    on_ = new QCheckBox(tr("Serve the live page"), this);
    on_->setObjectName("liveon");
    layout->addWidget(on_);
    auto* form = new QFormLayout;
    port_ = new QSpinBox(this);
    port_->setObjectName("liveport");
    // QSpinBox clamps any value set outside this range to its nearest end.
    port_->setRange(1024, 65535);
    form->addRow(tr("Port:"), port_);
    layout->addLayout(form);
    network_ = new QCheckBox(tr("Let other devices on my network open it"), this);
    network_->setObjectName("livenetwork");
    layout->addWidget(network_);
    warning_ = new QLabel(
        tr("Anyone on your network who has the address can watch the page (never the answers)."),
        this);
    warning_->setObjectName("livewarning");
    warning_->setWordWrap(true);
    layout->addWidget(warning_);

    status_ = new QLabel(this);
    status_->setObjectName("livestatus");
    status_->setWordWrap(true);
    layout->addWidget(status_);
    auto* addressRow = new QHBoxLayout;
    address_ = new QLineEdit(this);
    address_->setObjectName("liveaddress");
    address_->setAccessibleName(tr("Address"));
    address_->setReadOnly(true);
    auto* copy = new QPushButton(tr("Copy"), this);
    copy->setObjectName("livecopy");
    connect(copy, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(address_->text()); });
    addressRow->addWidget(address_, 1);
    addressRow->addWidget(copy);
    layout->addLayout(addressRow);
    auto* overlayForm = new QFormLayout;
    overlay_ = new QLineEdit(this);
    overlay_->setObjectName("liveoverlay");
    overlay_->setAccessibleName(tr("For a stream"));
    overlay_->setReadOnly(true);
    overlayForm->addRow(tr("For a stream:"), overlay_);
    layout->addLayout(overlayForm);
    qr_ = new QLabel(this);
    qr_->setObjectName("liveqr");
    qr_->setAlignment(Qt::AlignCenter);
    layout->addWidget(qr_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // The controls take the view's current choice before their signals are connected, so filling
    // them in does not call choose() and restart the server.
    on_->setChecked(view_.choice().on);
    port_->setValue(view_.choice().port);
    network_->setChecked(view_.choice().network);
    connect(on_, &QCheckBox::toggled, this, [this] { choose(); });
    connect(network_, &QCheckBox::toggled, this, [this] { choose(); });
    // The port is applied when editing finishes, not on each change, so typing 8080 does not try
    // ports 8, 80 and 808 on the way.
    connect(port_, &QSpinBox::editingFinished, this, [this] { choose(); });
    // The view calls back into this window whenever the listener reports, and showStatus runs once
    // now for the state as it already stands.
    view_.statusChanged = [this] { showStatus(); };
    showStatus();
}

LiveDialog::~LiveDialog() {
    // Clearing the callback keeps the view, which lives on after this window, from calling
    // showStatus on a destroyed dialog.
    view_.statusChanged = nullptr;
}

void LiveDialog::choose() {
    // Every change sends all three settings together; apply decides whether the server must
    // restart.
    view_.apply({on_->isChecked(), static_cast<quint16>(port_->value()), network_->isChecked()});
}

void LiveDialog::showStatus() {
    const LiveView::Status& status = view_.status();
    // Both must hold: the host wants the page and the listener has reported a port.
    const bool serving = view_.choice().on && status.serving;
    // The warning follows the checkbox as it stands, even before the change has taken effect.
    warning_->setVisible(network_->isChecked());
    // Turned off wins over everything, then a reported problem, then either serving or still
    // starting.
    if (!view_.choice().on)
        status_->setText(tr("The live page is off."));
    else if (!status.problem.isEmpty())
        status_->setText(tr("The page cannot be served on port %1: %2")
                             .arg(view_.choice().port)
                             .arg(status.problem));
    else
        status_->setText(serving ? tr("Open this address in a browser, or scan the code:")
                                 : tr("Starting ..."));
    // When not serving, the address, the stream address and the code all go blank, so none shows
    // an address the server is not answering.
    const QString address = serving ? view_.address() : QString();
    address_->setText(address);
    overlay_->setText(serving ? address + "?overlay=1" : QString());
    const QImage code = serving ? QrImage(address, kModulePixels) : QImage();
    // A null image, which QrImage gives when the text cannot be encoded, hides the label.
    qr_->setPixmap(code.isNull() ? QPixmap() : QPixmap::fromImage(code));
    qr_->setVisible(!code.isNull());
    // The size is recomputed because the code and the warning may have appeared or gone.
    adjustSize();
}
