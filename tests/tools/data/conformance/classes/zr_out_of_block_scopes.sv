// Out-of-block method bodies: the return type named through the class scope, formals of the
// class's own types, defaults naming class parameters, extern constraints, a static method
// called through a handle, and local members of another object of the same class.
class zr_ob_q #(int DEPTH = 4, type T = byte);
  typedef T slots_t [DEPTH];
  typedef enum { OB_EMPTY, OB_SOME, OB_FULL } fill_t;
  local T slots [DEPTH];
  local int used;
  rand int pick;
  extern function fill_t state();
  extern function slots_t snapshot();
  extern function void put(T v, int at = DEPTH - 1);
  extern function bit same(zr_ob_q #(DEPTH, T) other);
  extern static function int cap();
  extern constraint c_pick;
endclass

function zr_ob_q::fill_t zr_ob_q::state();
  return used == 0 ? OB_EMPTY : used == DEPTH ? OB_FULL : OB_SOME;
endfunction

function zr_ob_q::slots_t zr_ob_q::snapshot();
  return slots;
endfunction

function void zr_ob_q::put(T v, int at = DEPTH - 1);
  slots[at] = v;
  used++;
endfunction

function bit zr_ob_q::same(zr_ob_q #(DEPTH, T) other);
  return other.used == used && other.slots == slots;
endfunction

function int zr_ob_q::cap();
  return DEPTH;
endfunction

constraint zr_ob_q::c_pick { pick inside {[0:DEPTH-1]}; }

module zr_ob_user;
  zr_ob_q #(2) a = new, b = new;
  zr_ob_q #(2)::slots_t snap;
  initial begin
    a.put(8'h1);
    b.put(8'h1, 1);
    snap = a.snapshot();
    $display("%0d %s %0d %p", a.same(b), a.state().name(), a.cap(), snap);
  end
endmodule
