// hdlx2: -m sv2017
// The return type of an out-of-block method is named outside its class: a type parameter of
// the class or of a base class is named through the class; the formals stay in the class.
class ob_clean #(type T = int, int W = 4);
  extern function ob_clean::T first();
  extern function void put(T value);
  extern function int width();
endclass
function ob_clean::T ob_clean::first(); return 0; endfunction
function void ob_clean::put(T value); endfunction
function int ob_clean::width(); return W; endfunction

class ob_own #(type T = int);
  extern function T get();
endclass
function T ob_own::get(); return 0; endfunction

class ob_base #(type E = byte);
endclass
class ob_derived extends ob_base #(shortint);
  extern function E peek();
endclass
function E ob_derived::peek(); return 0; endfunction

class ob_static #(type T = logic [3:0]);
  extern static function T make(T seed);
endclass
function T ob_static::make(T seed); return seed; endfunction
module ob_top; endmodule
