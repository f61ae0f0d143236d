#pragma once

#include <string>

#include "frame/layers/vh_layer.h"

class TextField;

// Once the player has typed the word, deletes the cloud copy, then all that the device holds, and quits.
class ConfirmDeleteAccountLayer : public VHLayer {
 public:
  Ref<Button> m_pClose, m_pBtnYes, m_pBtnNo;
  Ref<TextField> m_pInputText;
  Ref<Node> m_pYesText, m_pYesRefresh;

 private:
  void OnShow() override;
  void RegisterEvents() override;

  void OnInputValueChange(const std::string& text);
  bool IsWordTyped() const;
  void ShowBusy(bool busy);
  void YesItemAction();
  // No cannot stop a deletion under way, while the close button and the back key leave its wait.
  void NoItemAction();
  void CloseItemAction();

  bool deleting_ = false;
};
