/*
 * Keeps the registered grants by product id and decides how a sale is given out. A registered
 * grant takes precedence; without one, a product that holds gold goes through
 * GooglePayManager::GrantProduct, and anything else cannot be granted.
 */
#include "services/store/product_grants.h"

#include <map>
#include <string>

#include "engine/core/singleton.h"
#include "services/store/google_pay_manager.h"

namespace {

struct ProductGrants : Singleton<ProductGrants> {
  // The transparent comparison lets GrantOf search by string_view without building a string.
  std::map<std::string, ProductGrant, std::less<>> by_product;
};

const ProductGrant* GrantOf(const IAPConfigData& product) {
  const auto& grants = ProductGrants::Inst().by_product;
  const auto found = grants.find(std::string_view(product.m_Id));
  return found == grants.end() ? nullptr : &found->second;
}

}  // namespace

void RegisterProductGrant(std::string_view product_id, ProductGrant grant) {
  // Registering a product again replaces its earlier grant.
  ProductGrants::Inst().by_product.insert_or_assign(std::string(product_id), std::move(grant));
}

bool CanGrantSale(const IAPConfigData& product) { return product.m_pGoldNum > 0 || GrantOf(product); }

bool IsGrantedByItsProduct(const IAPConfigData& product) { return GrantOf(product) != nullptr; }

bool GrantUnaskedSale(const IAPConfigData& product) {
  // The grant's own answer is passed on, so false here leads to a refund.
  if (const ProductGrant* grant = GrantOf(product)) return (*grant)();
  if (product.m_pGoldNum <= 0) return false;
  GooglePayManager::GrantProduct(product);
  return true;
}
