#pragma once
// The revenue of one sale, handed to the sale-revenue controllers and copied by
// value through the analytics service to the providers. A fresh record has
// zero and empty fields.

#include <string>

namespace Brawnex::Services::Analytics {

class RevenueData {
public:
    /// Price paid, in units of Currency.
    double Price() const { return price_; }
    void SetPrice(double value) { price_ = value; }
    const std::string& Currency() const { return currency_; }
    void SetCurrency(std::string value) { currency_ = std::move(value); }
    int Quantity() const { return quantity_; }
    void SetQuantity(int value) { quantity_ = value; }
    const std::string& ProductID() const { return productID_; }
    void SetProductID(std::string value) { productID_ = std::move(value); }
    const std::string& Payload() const { return payload_; }
    void SetPayload(std::string value) { payload_ = std::move(value); }
    /// The store receipt.
    const std::string& Data() const { return data_; }
    void SetData(std::string value) { data_ = std::move(value); }
    const std::string& Signature() const { return signature_; }
    void SetSignature(std::string value) { signature_ = std::move(value); }
    const std::string& TransactionID() const { return transactionID_; }
    void SetTransactionID(std::string value) { transactionID_ = std::move(value); }

private:
    double price_ = 0.0;
    std::string currency_;
    int quantity_ = 0;
    std::string productID_;
    std::string payload_;
    std::string data_;
    std::string signature_;
    std::string transactionID_;
};

}  // namespace Brawnex::Services::Analytics
