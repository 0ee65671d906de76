package fifo8x16 is new work.fifo_gpkg generic map (DATA_W => 8, DEPTH_LOG2 => 4);
