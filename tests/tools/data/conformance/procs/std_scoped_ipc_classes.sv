// The process, mailbox and semaphore classes named through the std package, as members of a
// parameterised class, with the process state enumeration read through the scope.
class r44_e26_q #(type T = int);
  std::mailbox #(T) box = new();
  std::semaphore lock = new(1);
  std::process owner;
  task put(T v); lock.get(); owner = std::process::self(); box.put(v); lock.put(); endtask
  function bit peek(output T v); return box.try_peek(v) > 0; endfunction
endclass
module r44_e26_m;
  r44_e26_q #(string) q = new();
  std::process::state st;
  string s;
  initial begin
    q.put("a");
    void'(q.peek(s));
    st = q.owner.status();
    if (st == std::process::FINISHED) ;
  end
endmodule
