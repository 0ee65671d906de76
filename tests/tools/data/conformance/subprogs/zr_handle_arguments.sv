// Class handles as arguments: a derived handle given to a base-class input, an output formal
// of a derived class copied into a base-class variable, a ref formal of the base class, a
// function returning a base handle built from a derived object, and interface-class
// formals given implementing objects.
interface class zr_ha_named;
  pure virtual function string name();
endclass

class zr_ha_animal;
  int legs = 4;
endclass

class zr_ha_bird extends zr_ha_animal implements zr_ha_named;
  function new(); legs = 2; endfunction
  virtual function string name(); return "bird"; endfunction
endclass

module zr_ha_top;
  task automatic hatch(output zr_ha_bird b);
    b = new;
  endtask
  function automatic int legs_of(input zr_ha_animal a);
    return a == null ? 0 : a.legs;
  endfunction
  function automatic void reset(ref zr_ha_animal a);
    a = null;
  endfunction
  function automatic zr_ha_animal make();
    zr_ha_bird b = new;
    return b;
  endfunction
  function automatic string tell(zr_ha_named n);
    return n.name();
  endfunction
  zr_ha_animal pet;
  zr_ha_bird tweety;
  int n;
  initial begin
    hatch(pet);
    hatch(tweety);
    n = legs_of(tweety) + legs_of(pet);
    reset(pet);
    pet = make();
    $display("%0d %s", n, tell(tweety));
  end
endmodule
