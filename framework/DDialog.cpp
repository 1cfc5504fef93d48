/*
 * A new dialog is modal, unshifted and takes input; it never deletes its owner.
 */
#include "framework/DDialog.h"

DDialog::DDialog(Board* owner) : mOwner(owner), mOffsetX(0), mOffsetY(0), mModal(true), mWantsInput(true) {}

DDialog::~DDialog() = default;
