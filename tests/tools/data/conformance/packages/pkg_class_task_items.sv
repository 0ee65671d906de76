// A package holding a class, a task, a variable and a net-free constant, used by scope and by import.
package pk_items;
  int shared_count;
  class pk_obj_c;
    int id;
    function new(); id = shared_count++; endfunction
  endclass
  task automatic pause(int n); #(n); endtask
  const int MAGIC = 42;
endpackage
module pk_items_user;
  pk_items::pk_obj_c o;
  initial begin
    o = new;
    pk_items::pause(1);
    pk_items::shared_count = pk_items::MAGIC;
  end
endmodule
