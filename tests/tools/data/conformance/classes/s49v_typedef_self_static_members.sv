// Static containers of a parameterised class named through its own typedef: the element
// type depends on the type parameter, so the method calls are checked per specialisation.
class s49v_registry #(type T = int, type KEY = string);
  typedef s49v_registry #(T, KEY) this_type;
  static T made[$];
  static T slots[];
  static T by_key[KEY];

  static function int unsigned count();
    return this_type::made.size() + this_type::slots.size() + this_type::by_key.num();
  endfunction

  static function void add(KEY key, T value);
    this_type::made.push_back(value);
    this_type::by_key[key] = value;
    if (this_type::by_key.exists(key)) this_type::slots = new[this_type::slots.size() + 1](this_type::slots);
  endfunction

  static function void drop(KEY key);
    this_type::by_key.delete(key);
    void'(this_type::made.pop_front());
  endfunction
endclass

typedef s49v_registry #(byte) s49v_byte_registry;

module s49v_typedef_self_static_members;
  initial begin
    s49v_byte_registry::add("a", 8'd1);
    s49v_registry #(int, int)::add(3, 4);
    $display("%0d %0d", s49v_byte_registry::count(), s49v_byte_registry::made.size());
  end
endmodule
