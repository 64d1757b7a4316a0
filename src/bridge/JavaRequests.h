#pragma once

namespace tavicard {

class PaymentManager;

/// Fills the request slots with calls of the Java delegate. `restore`, `hitSignificantEvent` and
/// `isTrackingEnabled` have no Java method and are left as they are.
void sendRequestsToJava(PaymentManager& platform);

}  // namespace tavicard
