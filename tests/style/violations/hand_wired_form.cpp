// A form that wires its handlers by hand: what the wiring check must find
// (two calls; a disconnect is no wiring). Never built.
void wireByHand(QPushButton* button, QWidget* form) {
    QObject::connect(button, &QPushButton::clicked, form, [] {});
    platform::guarded([] {});
    button->disconnect();
}
