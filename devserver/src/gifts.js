'use strict';
// The gift catalogue: one category of twelve gifts, pictures under /gifts/giftc1/.
const NAMES = ['Rose', 'Tea', 'Cake', 'Sweets', 'Ice cream', 'Drink', 'Bouquet', 'Teddy', 'Watch', 'Ring', 'Car', 'Crown'];
const PRICES = [100, 150, 200, 300, 400, 500, 750, 1000, 2000, 5000, 10000, 25000];

const GIFTS = NAMES.map((name, i) => ({
  _id: i + 1, name, price: PRICES[i], gifts: `/gifts/giftc1/gift${i + 1}.png`,
}));

function catalogue() {
  return [{ _id: 'giftc1', name: 'Gifts', gifts: GIFTS }];
}

function gift(id) {
  return GIFTS.find((g) => g._id === id) || null;
}

module.exports = { catalogue, gift, GIFT_COUNT: GIFTS.length };
