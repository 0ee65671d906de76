// Semaphores made with and without an initial count, and get, put and try_get with and without
// a key count, shared by forked threads.
module pc_semaphore_counts;
  semaphore lock = new;
  semaphore pool;
  int used;
  initial begin
    pool = new(3);
    lock.put();
    fork
      begin
        pool.get(2);
        used += 2;
        #2 pool.put(2);
      end
      begin
        lock.get();
        if (pool.try_get(1)) used++;
        else if (pool.try_get()) used++;
        lock.put(1);
      end
    join
  end
endmodule
