#pragma once

namespace tovanel::ui {

class CTovanelView;
class CommandRouter;

// Read from the receiver (32778), write to it (32779) and the serial settings
// (32810). A transfer runs on a worker thread; while it runs the view's
// transferRunning() is true (TransferScope) and no pending action is carried out.
class TransferCommands final {
  public:
    explicit TransferCommands(CTovanelView& view) : m_view(view) {}

    void registerCommands(CommandRouter& router);

    void OnUploadInfo();
    void OnDownloadInfo();
    void OnSerialSettings();

  private:
    CTovanelView& m_view;
};

} // namespace tovanel::ui
