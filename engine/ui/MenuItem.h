#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/base/Node.h"

namespace engine {

class Label;

// The handler of a menu item; `sender` is the item (read its tag or name).
using MenuCallback = std::function<void(Ref* sender)>;

// A button inside a Menu. The menu finds the item under a touch, shows it pressed
// (`selected`) while the finger stays on it, and calls `activate` on a release inside it.
// Hidden or disabled items are never touched. Opacity and colour cascade to the pictures.
class MenuItem : public Node {
  public:
    static MenuItem* create(const MenuCallback& callback = nullptr);

    // Calls the callback with this item as sender, when enabled.
    virtual void activate();
    virtual void selected();
    virtual void unselected();
    bool isSelected() const { return _selected; }
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return _enabled; }
    void setCallback(const MenuCallback& callback) { _callback = callback; }

  protected:
    MenuItem();

    MenuCallback _callback;
    bool _selected = false;
    bool _enabled = true;
};

// A label as a button (a text link): grows a little while pressed, turns grey when disabled.
class MenuItemLabel : public MenuItem {
  public:
    static MenuItemLabel* create(Label* label, const MenuCallback& callback = nullptr);

    void setString(const std::string& text);
    Label* getLabel() const { return _label; }
    void setDisabledColor(const Color3B& color);

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

  private:
    MenuItemLabel() = default;
    void fitToLabel();

    Label* _label = nullptr;
    Color3B _colorBeforeDisabled = Color3B::WHITE;
    Color3B _disabledColor{126, 126, 126};
    float _scaleBeforePress = 1;
};

// Normal, pressed ("selected") and disabled pictures; the pressed and disabled pictures fall
// back to the normal one. The item takes the normal picture's size. Pictures are any nodes
// (usually sprites) and can be swapped at run time.
class MenuItemSprite : public MenuItem {
  public:
    static MenuItemSprite* create(Node* normal, Node* selected,
                                  const MenuCallback& callback = nullptr);
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled,
                                  const MenuCallback& callback = nullptr);

    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const { return _normal; }
    Node* getSelectedImage() const { return _selectedImage; }
    Node* getDisabledImage() const { return _disabled; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

  protected:
    MenuItemSprite() = default;
    bool initWithImages(Node* normal, Node* selected, Node* disabled, const MenuCallback& cb);
    void replaceImage(Node*& slot, Node* image);
    void showCurrentImage();

    Node* _normal = nullptr;
    Node* _selectedImage = nullptr;
    Node* _disabled = nullptr;
};

// MenuItemSprite from picture files (a sprite frame of that name when there is no such file);
// "" leaves a picture out.
class MenuItemImage : public MenuItemSprite {
  public:
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile,
                                 const MenuCallback& callback = nullptr);
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile,
                                 const std::string& disabledFile,
                                 const MenuCallback& callback = nullptr);

    void setNormalImageFile(const std::string& file);
    void setSelectedImageFile(const std::string& file);

  private:
    MenuItemImage() = default;
};

// Cycles through its items on every activation, then calls its callback; shows one at a time.
class MenuItemToggle : public MenuItem {
  public:
    static MenuItemToggle* createWithCallback(const MenuCallback& callback,
                                              std::initializer_list<MenuItem*> items);
    // Trailing nullptr allowed: createWithCallback(cb, on, off, nullptr).
    template <class... Items>
    static MenuItemToggle* createWithCallback(const MenuCallback& callback, Items... items) {
        return createWithCallback(callback, {static_cast<MenuItem*>(items)...});
    }
    ~MenuItemToggle() override;

    void addSubItem(MenuItem* item);
    const std::vector<MenuItem*>& getSubItems() const { return _items; }
    void setSelectedIndex(unsigned index);
    unsigned getSelectedIndex() const { return _index; }
    MenuItem* getSelectedItem() const;

    void activate() override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

  private:
    MenuItemToggle() = default;
    void showSelected();

    std::vector<MenuItem*> _items;  // retained
    unsigned _index = 0;
};

}  // namespace engine
