// A base class parameterised by its derived class (the derived class passes itself), static
// factories returning the derived type through the parameter, a typedef of a specialisation
// inside a class, and base-class enum names used unqualified in a derived class.
module cls_crtp;
  class registry #(type T = int);
    static T instances [$];
    static function T create();
      T obj = new();
      instances.push_back(obj);
      return obj;
    endfunction
    static function int count(); return instances.size(); endfunction
  endclass
  class base_item;
    typedef enum { NEW, USED, FREED } state_e;
    state_e state = NEW;
  endclass
  class widget extends base_item;
    typedef registry #(widget) reg_t;
    int id;
    function void use_it();
      if (state == NEW) state = USED;
      id = reg_t::count();
    endfunction
  endclass
  widget w;
  int n;
  initial begin
    w = widget::reg_t::create();
    w.use_it();
    n = registry#(widget)::count();
    if (w.state == base_item::USED) n++;
  end
endmodule
